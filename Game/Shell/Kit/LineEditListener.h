#pragma once

#include <string>

/// Told when the text of a line edit changed.
class LineEditListener
{
public:
    /// Nothing to release.
    virtual ~LineEditListener() = default;
    /// The line edit's text is now text.
    virtual void OnTextChanged(const std::wstring& text) = 0;
};
