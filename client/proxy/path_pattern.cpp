#include "client/proxy/path_pattern.h"

#include "client/app/wide_text.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quorvel {

namespace {

// Throws before anything is stored, so a refused text leaves the pattern as it was.
void check_stars(std::u16string_view text) {
    if (std::count(text.begin(), text.end(), u'*') > 1) {
        throw std::logic_error("Multiple asterisk (*) is not supported: " + wstring_to_string(text));
    }
}

} // namespace

PathPattern::PathPattern(std::u16string text) : text_(std::move(text)) {
    check_stars(text_);
    split();
}

PathPattern::PathPattern(const char16_t* text) : PathPattern(std::u16string(text)) {
}

PathPattern::PathPattern(const PathPattern& other) : text_(other.text_) {
    split();
}

PathPattern& PathPattern::operator=(const PathPattern& other) {
    if (this != &other) {
        text_ = other.text_;
        split();
    }
    return *this;
}

PathPattern::PathPattern(PathPattern&& other) noexcept : text_(std::move(other.text_)) {
    split();
    other.split();
}

PathPattern& PathPattern::operator=(PathPattern&& other) noexcept {
    if (this != &other) {
        text_ = std::move(other.text_);
        split();
        other.split();
    }
    return *this;
}

PathPattern& PathPattern::operator=(std::u16string text) {
    if (text == text_) {
        return *this;
    }
    check_stars(text);
    text_ = std::move(text);
    split();
    return *this;
}

void PathPattern::split() {
    const std::u16string_view whole = text_;
    const auto star = whole.find(u'*');
    if (star == std::u16string_view::npos) {
        prefix_ = whole;
        suffix_ = {};
    } else {
        prefix_ = whole.substr(0, star);
        suffix_ = whole.substr(star + 1);
    }
}

bool PathPattern::matches(std::u16string_view name) const noexcept {
    return name.starts_with(prefix_) && name.ends_with(suffix_);
}

} // namespace quorvel
