#pragma once

#include <memory>
#include <string>
#include <vector>

namespace test
{

/// Captures the main log's text for its lifetime: fresh engine services with capturing outputs
/// (text and HTML) at construction, every service deleted at destruction.
class LogCapture
{
public:
    /// Fresh services; the main log's text is captured from now on.
    LogCapture();
    /// Deletes every service.
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// True when some captured statement contains text.
    bool Mentions(const std::wstring& text) const;
    /// True when some captured statement written in the block style contains text.
    bool MentionsInBlock(const std::wstring& text) const;
    /// The text of every captured statement, in order.
    const std::vector<std::wstring>& Texts() const { return *mLog; }

private:
    std::shared_ptr<std::vector<std::wstring>> mLog = std::make_shared<std::vector<std::wstring>>();
    std::shared_ptr<std::vector<std::wstring>> mHtml = std::make_shared<std::vector<std::wstring>>();
};

} // namespace test
