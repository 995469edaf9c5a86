#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

// The SVG source of a picture: given at once, or made by a maker on its first read, for
// pictures that cost to make and may never be drawn (a headless run draws none). The maker
// runs once, whichever thread reads first; copies share what it made.
class SvgText {
public:
    SvgText() = default;
    SvgText(std::string text) : text_(std::move(text)) {}
    SvgText(const char* text) : text_(text) {}
    static SvgText Late(std::function<std::string()> make);

    const std::string& Text() const;
    // Whether the text is made yet (a late one before its first read is not).
    bool Made() const;

private:
    struct Maker {
        std::function<std::string()> make;
        std::once_flag once;
        std::string text;
        std::atomic<bool> made = false;
    };
    std::string text_;
    std::shared_ptr<Maker> late_;
};

} // namespace engine
