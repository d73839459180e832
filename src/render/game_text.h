// A text of the game held in place: fixed capacity, so building and drawing
// texts during play allocates nothing. Characters are single bytes (0..255).
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace quorbital {

class GameText {
public:
    static constexpr int32_t kCapacity = 120;

    GameText() = default;
    GameText(std::string_view s) { Assign(s); }  // NOLINT: texts are written as literals

    void Assign(std::string_view s) {
        length_ = 0;
        Append(s);
    }
    void Append(std::string_view s) {
        for (char c : s) Append(c);
    }
    void Append(char c) {
        if (length_ < kCapacity) chars_[length_++] = c;
    }
    void Clear() { length_ = 0; }
    void RemoveLast() {
        if (length_ > 0) --length_;
    }
    void ToUpper() {
        for (int32_t i = 0; i < length_; ++i)
            if (chars_[i] >= 'a' && chars_[i] <= 'z') chars_[i] = static_cast<char>(chars_[i] - 'a' + 'A');
    }

    int32_t Length() const { return length_; }
    bool Empty() const { return length_ == 0; }
    uint8_t Code(int32_t i) const { return static_cast<uint8_t>(chars_[i]); }
    std::string_view View() const { return {chars_, static_cast<size_t>(length_)}; }
    bool operator==(std::string_view s) const { return View() == s; }

private:
    char chars_[kCapacity] = {};
    int32_t length_ = 0;
};

}  // namespace quorbital
