// CP932 through iconv. A call of iconv costs far more than the short texts that the module converts by the million, so
// each character is converted once and remembered.
#include "platform/os/System.h"
#include "platform/os/Unicode.h"

#include <array>
#include <bit>
#include <stdexcept>
#include <vector>

#include <iconv.h>

namespace os {
namespace {

/// Maps the characters of one encoding to another. In both, a character is one or two bytes, held high byte first.
class CharacterMap {
public:
    CharacterMap(const char* to, const char* from, std::uint16_t replacement)
        : converter_(iconv_open(to, from)), replacement_(replacement) {
        if (std::bit_cast<std::intptr_t>(converter_) == -1) {
            throw std::runtime_error("this system has no CP932 converter");
        }
    }
    CharacterMap(const CharacterMap&) = delete;
    CharacterMap& operator=(const CharacterMap&) = delete;
    ~CharacterMap() { iconv_close(converter_); }

    std::uint16_t Map(std::uint16_t character, std::size_t byteCount) {
        std::uint16_t& known = known_[character];
        if (known == 0) {
            known = Convert(character, byteCount);
        }
        return known;
    }

private:
    std::uint16_t Convert(std::uint16_t character, std::size_t byteCount) {
        std::array<char, 2> source = {static_cast<char>(character >> 8), static_cast<char>(character)};
        std::array<unsigned char, 2> target{};
        char* in = source.data() + source.size() - byteCount;
        char* out = reinterpret_cast<char*>(target.data());
        std::size_t room = target.size();
        if (iconv(converter_, &in, &byteCount, &out, &room) == static_cast<std::size_t>(-1) || room == target.size()) {
            return replacement_;
        }
        return room == 1 ? target[0] : static_cast<std::uint16_t>(target[0] << 8 | target[1]);
    }

    iconv_t converter_;
    std::uint16_t replacement_;
    std::vector<std::uint16_t> known_ = std::vector<std::uint16_t>(0x10000);
};

std::uint16_t Decode(std::uint16_t character) {
    constexpr std::uint16_t kMiddleDot = 0x30FB; // what Windows makes of a byte sequence that is no CP932
    static CharacterMap map("UTF-16BE", "CP932", kMiddleDot);
    return map.Map(character, character > 0xFF ? 2 : 1);
}

std::uint16_t Encode(char16_t unit) {
    static CharacterMap map("CP932", "UTF-16BE", '?');
    return map.Map(unit, 2);
}

} // namespace

std::u16string AnsiToUtf16(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::uint16_t character = static_cast<unsigned char>(text[i]);
        if (IsLeadByte(text[i]) && i + 1 < text.size()) {
            character = static_cast<std::uint16_t>(character << 8 | static_cast<unsigned char>(text[++i]));
        }
        result += static_cast<char16_t>(character < 0x80 ? character : Decode(character));
    }
    return result;
}

std::string Utf16ToAnsi(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char16_t unit : text) {
        const std::uint16_t character = unit < 0x80 ? static_cast<std::uint16_t>(unit) : Encode(unit);
        if (character > 0xFF) {
            result += static_cast<char>(character >> 8);
        }
        result += static_cast<char>(character);
    }
    return result;
}

} // namespace os
