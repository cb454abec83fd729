/*
 * Takes apart the peers' protocol lines: each line starts with a two-character code, and the
 * payload begins at the fourth character. Each parser returns nothing on a damaged line and writes
 * the reason into the Fault. Names and chat text arrive as Windows-1252 and are turned into UTF-8
 * first, then walked one code point at a time to count characters and find control characters. All
 * numbers go through ReadInt, which takes at most six digits after an optional minus, so no value
 * overflows an int.
 */
#include "net/wire_parse.h"

#include "engine/shared_helpers.h"
#include "platform/text_codec.h"
#include "platform/vb_strings.h"

namespace net {

namespace {

// Only spaces are trimmed; tabs and other blanks stay.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool Fail(Fault& fault, std::string text) {
    fault.text = std::move(text);
    return false;
}

// A code point of the peer's text that cannot be shown as it stands.
bool WireParseIsControl(char32_t c) {
    // The C0 controls, DEL, and the C1 range 0x80 to 0x9F.
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

// Decodes UTF-8 made by FromCp1252 (always well formed) one code point at a time.
template <typename F>
void ForEachCodePoint(std::string_view utf8, F f) {
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length: below 0x80 one byte, below 0xE0 two, below 0xF0 three,
        // otherwise four.
        const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's payload bits. For example, "é" is C3 A9: n is 2, the mask
        // is 0x1F, c starts at 0x03, and (0x03 << 6) | 0x29 gives 0xE9.
        char32_t c = n == 1 ? b : b & (0xFF >> (n + 1));
        // The i + k bound keeps a sequence cut off at the end from reading past the text; substr
        // clamps in the same way.
        for (size_t k = 1; k < n && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        f(c, utf8.substr(i, n));
        i += n;
    }
}

}  // namespace

std::optional<int> ReadInt(std::string_view field) {
    field = TrimBlanks(field);
    bool negative = false;
    if (!field.empty() && field.front() == '-') {
        negative = true;
        field.remove_prefix(1);
    }
    // Six digits at most keeps 999999 within an int. " -12 " gives -12, while a lone "-", "+5" or
    // an empty field gives nothing.
    if (field.empty() || field.size() > 6) return std::nullopt;
    int value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::string_view PayloadOf(std::string_view line) {
    // Three characters or fewer give an empty payload.
    return line.size() > 3 ? line.substr(3) : std::string_view{};
}

bool IsBare(std::string_view line) {
    // Bare means only spaces follow the two-character code; a line shorter than two characters is
    // not bare.
    return line.size() >= 2 && TrimBlanks(line.substr(2)).empty();
}

std::optional<Hello> ParseHello(std::string_view line, bool fromHost, Fault& fault) {
    Hello hello;
    const std::string_view payload = PayloadOf(line);
    const size_t caret = payload.find('^');
    // A hello without a caret is accepted with hasVersion left false and no fault.
    if (caret == std::string_view::npos) return hello;  // an old program: no version
    std::string_view rest = payload.substr(caret + 1);
    const size_t second = rest.find('^');
    const std::string_view version = rest.substr(0, second);
    int parts[3] = {};
    std::string_view v = version;
    for (int k = 0; k < 3; ++k) {
        const size_t dot = k < 2 ? v.find('.') : std::string_view::npos;
        if (k < 2 && dot == std::string_view::npos) {
            Fail(fault, "a hello without a version number");
            return std::nullopt;
        }
        const auto n = ReadInt(v.substr(0, dot));
        if (!n || *n < 0 || *n > 999) {
            Fail(fault, "a hello with a damaged version number");
            return std::nullopt;
        }
        parts[k] = *n;
        if (k < 2) v.remove_prefix(dot + 1);
    }
    hello.hasVersion = true;
    hello.version = {parts[0], parts[1], parts[2]};
    // Only a host's hello whose version digits compare above "74" as text must carry the
    // connection number after a second caret.
    const bool withSocket = fromHost && VersionDigits(hello.version) > "74";
    if (withSocket) {
        const auto socket =
            second == std::string_view::npos ? std::nullopt : ReadInt(rest.substr(second + 1));
        if (!socket || *socket < 1 || *socket > 4) {
            Fail(fault, "a hello without the seat's connection number");
            return std::nullopt;
        }
        hello.socket = *socket;
    } else if (second != std::string_view::npos) {
        Fail(fault, "a hello with more than a version");
        return std::nullopt;
    }
    return hello;
}

bool IsGoodPeerName(std::string_view name) {
    // Stricter than NameFault: it also refuses a name that starts or ends with a space.
    if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
    return NameFault(name).empty();
}

std::string NameFault(std::string_view name) {
    if (name.empty()) return "the name is empty";
    size_t count = 0;
    bool control = false;
    ForEachCodePoint(name, [&](char32_t c, std::string_view) {
        ++count;
        control = control || WireParseIsControl(c);
    });
    if (control) return "the name holds control characters";
    // The length is counted in code points, not bytes.
    if (count > kMaxNameLength)
        return "the name is longer than " + std::to_string(kMaxNameLength) + " characters";
    // The name names the player's files (scores, pictures, comments).
    if (HasBadFileChars(std::string(name))) {
        std::string list;
        // The forbidden characters are listed with one space between them for the message.
        for (const char* c = kForbiddenFileChars; *c; ++c)
            list += std::string(list.empty() ? "" : " ") + *c;
        return "the name holds a character a player's name may not have (" + list + ")";
    }
    return "";
}

std::string ShownName(std::string_view name) {
    std::string shown;
    size_t count = 0;
    ForEachCodePoint(name, [&](char32_t c, std::string_view bytes) {
        // Code points past kMaxNameLength are dropped, control characters show as "?", and "..."
        // marks a name that was cut.
        if (++count > kMaxNameLength) return;
        shown += WireParseIsControl(c) ? std::string_view("?") : bytes;
    });
    return count > kMaxNameLength ? shown + "..." : shown;
}

std::string GivenName(std::string_view line) {
    return FromCp1252(TrimBlanks(PayloadOf(line)));
}

std::optional<std::string> ParseName(std::string_view line, Fault& fault) {
    std::string name = GivenName(line);
    // An empty name gets its own fault text before the fuller check.
    if (name.empty()) {
        Fail(fault, "an empty name");
        return std::nullopt;
    }
    if (!IsGoodPeerName(name)) {
        Fail(fault, "a name that cannot be a player's name");
        return std::nullopt;
    }
    return name;
}

std::optional<int> ParseTurn(std::string_view line, int players, Fault& fault) {
    const auto n = ReadInt(PayloadOf(line));
    // The first player must be numbered from 1 to the number of players.
    if (!n || *n < 1 || *n > players) {
        Fail(fault, "a first player who is not at the table");
        return std::nullopt;
    }
    return n;
}

std::optional<Move> ParseMove(std::string_view line, int centers, Fault& fault) {
    const std::string_view payload = PayloadOf(line);
    const size_t hash = payload.find('#');
    if (hash == std::string_view::npos) {
        Fail(fault, "a damaged card move");
        return std::nullopt;
    }
    // A missing or damaged number becomes -1, which fails the range checks below.
    const int from = ReadInt(payload.substr(0, hash)).value_or(-1);
    const int to = ReadInt(payload.substr(hash + 1)).value_or(-1);
    // A move may go to a centre (1 to centers), a hold (7 to 10) or a hand place (12 to 16). A
    // move to a hold or hand place must come from 2 to 6. So "3#8" passes, while "8#12" fails.
    const bool center = to >= 1 && to <= centers;
    const bool hold = to >= 7 && to <= 10;
    const bool hand = to >= 12 && to <= 16;
    const bool fromHand = from >= 2 && from <= 6;
    if (from < 1 || from > 10 || !(center || hold || hand) || ((hold || hand) && !fromHand)) {
        Fail(fault, "a card move from or to a place that does not exist");
        return std::nullopt;
    }
    return Move{from, to};
}

std::optional<ChatText> ParseChat(std::string_view line, Fault& fault) {
    const std::string_view payload = PayloadOf(line);
    const size_t hash = payload.find('#');
    // The chat line's number comes before the first '#'.
    const auto seq =
        hash == std::string_view::npos ? std::nullopt : ReadInt(payload.substr(0, hash));
    if (!seq) {
        Fail(fault, "a chat line without its number");
        return std::nullopt;
    }
    std::string text;
    // Control characters become spaces, and the result is trimmed.
    ForEachCodePoint(FromCp1252(payload.substr(hash + 1)), [&](char32_t c, std::string_view bytes) {
        if (WireParseIsControl(c))
            text += ' ';
        else
            text += bytes;
    });
    return ChatText{*seq, Trim(text)};
}

std::optional<bool> ParsePeek(std::string_view line, Fault& fault) {
    const std::string_view flag = TrimBlanks(PayloadOf(line));
    // After trimming blanks, only exact, case-sensitive "True" or "False" is taken.
    if (flag == "True") return true;
    if (flag == "False") return false;
    Fail(fault, "a peek notice that is neither True nor False");
    return std::nullopt;
}

std::optional<Layout> ParseLayout(std::string_view line, Fault& fault) {
    const std::string_view payload = PayloadOf(line);
    const size_t bar = payload.find('|');
    if (bar == std::string_view::npos) {
        Fail(fault, "a layout without its end mark");
        return std::nullopt;
    }
    const std::string_view head = TrimBlanks(payload.substr(0, bar));
    const size_t gap = head.find(' ');
    // The seat field keeps the blank in front of it, which ReadInt trims away.
    const auto value = gap == std::string_view::npos ? std::nullopt : ReadInt(head.substr(0, gap));
    const auto seat = gap == std::string_view::npos ? std::nullopt : ReadInt(head.substr(gap));
    if (!value || !seat || *value < 2 || *value > 5) {
        Fail(fault, "a layout with a damaged player count");
        return std::nullopt;
    }
    Layout layout;
    // A value of 2 gives two players and three centres, 5 gives two players and four centres, and
    // 3 or 4 give that many players and four centres.
    layout.players = *value == 5 ? 2 : *value;
    layout.centers = *value == 2 ? 3 : 4;
    // The seat must be from 1 to players - 1.
    if (*seat < 1 || *seat >= layout.players) {
        Fail(fault, "a layout with a seat that is not at the table");
        return std::nullopt;
    }
    layout.seat = *seat;
    std::string_view rest = payload.substr(bar + 1);
    // Only tables of more than two players carry names: players - 1 of them, each closed by '|'. A
    // four-player layout carries three names.
    if (layout.players > 2) {
        for (int k = 0; k < layout.players - 1; ++k) {
            const size_t end = rest.find('|');
            if (end == std::string_view::npos) {
                Fail(fault, "a layout with names missing");
                return std::nullopt;
            }
            std::string name = FromCp1252(rest.substr(0, end));
            // An empty name is a seat still waiting for its player.
            if (!name.empty() && !IsGoodPeerName(name)) {
                Fail(fault, "a layout with a name that cannot be a player's name");
                return std::nullopt;
            }
            layout.names.push_back(std::move(name));
            rest.remove_prefix(end + 1);
        }
    }
    // After the names only blanks may follow.
    if (!TrimBlanks(rest).empty()) {
        Fail(fault, "a layout with more than the table's names");
        return std::nullopt;
    }
    return layout;
}

std::optional<std::vector<int>> ParseFields(std::string_view payload, size_t most, Fault& fault) {
    std::vector<int> fields;
    size_t start = 0;
    // Each number is closed by '#'. "3#-1#7#" gives {3, -1, 7}, while "3#7" fails at the unclosed
    // 7. An empty payload gives an empty list, and "##" fails on its empty field.
    for (size_t hash = payload.find('#'); hash != std::string_view::npos;
         hash = payload.find('#', start)) {
        const auto n = ReadInt(payload.substr(start, hash - start));
        if (!n || fields.size() >= most) {
            Fail(fault, n ? "more numbers than the message can hold" : "a damaged number");
            return std::nullopt;
        }
        fields.push_back(*n);
        start = hash + 1;
    }
    if (!TrimBlanks(payload.substr(start)).empty()) {
        Fail(fault, "numbers without their end mark");
        return std::nullopt;
    }
    return fields;
}

bool FieldReader::Next(int& value, int lo, int hi) {
    // Once a read fails, every later read fails too, so a caller can read several fields and check
    // once at the end. `value` is left unchanged on failure.
    if (!ok_ || pos_ >= fields_.size() || fields_[pos_] < lo || fields_[pos_] > hi) {
        ok_ = false;
        return false;
    }
    value = fields_[pos_++];
    return true;
}

}  // namespace net
