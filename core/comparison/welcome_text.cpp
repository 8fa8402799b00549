// SPDX-License-Identifier: GPL-3.0-or-later
#include "welcome_text.h"

#include "number_text.h"
#include "reader_text.h"

#include <array>
#include <cstdint>

namespace tyrecompare {

namespace {

// Unicode code points of Windows-1252 bytes 0x80-0x9F; zero marks a gap.
constexpr std::array<char16_t, 32> cp1252High = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
    0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// The printable character of code page 1252 at a code, or 0.
char32_t cp1252Character(int code)
{
    if (code >= 0x20 && code < 0x7F)
        return static_cast<char32_t>(code);
    if (code >= 0x80 && code < 0xA0)
        return cp1252High[static_cast<std::size_t>(code - 0x80)];
    if (code >= 0xA0 && code <= 0xFF)
        return static_cast<char32_t>(code);
    return 0;
}

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string versionText(int major, int minor, int revision)
{
    std::string text;
    const char32_t letter = major >= 0 ? cp1252Character(64 + major) : 0;
    if (letter != 0)
        appendUtf8(text, letter);
    else
        text += std::to_string(major);
    text += '.';
    text += formatTwoDigits(minor);
    text += '.';
    text += formatTwoDigits(revision);
    return text;
}

std::string welcomeMessage(std::string_view programName, std::string_view version, std::string_view makerLine)
{
    std::string message;
    message.append(programName).append("\r\n").append(version).append("\r\n").append(makerLine);
    return message;
}

std::string programNameFromPath(std::string_view executablePath)
{
    const auto slash = executablePath.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    // Windows file names ignore case: "PNEUS.EXE" is as much a program as
    // "pneus.exe".
    constexpr std::string_view windowsExtension = ".exe";
    if (name.size() > windowsExtension.size()) {
        if (equalsIgnoringCase(name.substr(name.size() - windowsExtension.size()), windowsExtension))
            name.remove_suffix(windowsExtension.size());
    }
    return std::string(name);
}

} // namespace tyrecompare
