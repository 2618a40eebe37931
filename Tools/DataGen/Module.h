#pragma once

#include <string>

namespace datagen
{

class DataSet;

/// One kind of content of the data set (fonts, texts, sounds, ...): it writes its files into
/// the data set and reports through it whatever it cannot make.
class Module
{
public:
    virtual ~Module() = default;

    /// The module's name in messages ("fonts").
    virtual std::string Name() const = 0;
    /// Writes the module's files. False when something could not be made (reported).
    virtual bool Make(DataSet& set) = 0;
};

} // namespace datagen
