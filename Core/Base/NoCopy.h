#pragma once

namespace base
{

/// An empty base that makes its derived class non-copyable.
class NoCopy
{
public:
    NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;

protected:
    ~NoCopy() = default;
};

} // namespace base
