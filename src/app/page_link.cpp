/*
 * Turns a URL fragment into the fields of a PageLink. readPageLink cuts the fragment at each "&"
 * and a part at its first "=", then hands name and value to readPart, which decodes the value and
 * stores it or adds a line to the errors. A bad part does not stop the reading of those after it.
 */
#include "app/page_link.h"

#include <algorithm>
#include <optional>

#include "app/key_script_file.h"

namespace tessal {

namespace {

std::optional<int> hexDigit(char character) {
    if (character >= '0' && character <= '9') {
        return character - '0';
    }
    if (character >= 'a' && character <= 'f') {
        return character - 'a' + 10;
    }
    if (character >= 'A' && character <= 'F') {
        return character - 'A' + 10;
    }
    return std::nullopt;
}

void readPart(std::string_view name, std::string_view value, PageLink& link,
              std::vector<std::string>& errors) {
    if (name == "keys") {
        std::string error;
        if (!readKeyScript(percentDecoded(value), "#keys", link.script, error)) {
            // Whatever the failed parse left in the script is dropped, and with it a script from
            // an earlier keys part.
            link.script = {};
            errors.push_back(error);
        }
    } else if (name == "aspect") {
        const std::string text = percentDecoded(value);
        if (!parseAspect(text, link.aspect)) {
            errors.push_back("bad value for #aspect: " + text + " (square or 4:3)");
        }
    } else if (name == "visibility") {
        const std::string text = percentDecoded(value);
        // For any other text the field keeps the value it had.
        if (text == "1" || text == "0") {
            link.visibility = text == "1";
        } else {
            errors.push_back("bad value for #visibility: " + text + " (1 or 0)");
        }
    } else {
        errors.push_back("unknown part of the link: #" + std::string(name) +
                         " (keys=..., aspect=... or visibility=1)");
    }
}

}  // namespace

std::string percentDecoded(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: for "%4" at the end, i + 2 equals the size and the
        // "%" is copied as it stands.
        const bool escape = text[i] == '%' && i + 2 < text.size();
        const std::optional<int> high = escape ? hexDigit(text[i + 1]) : std::nullopt;
        const std::optional<int> low = high ? hexDigit(text[i + 2]) : std::nullopt;
        if (low) {
            result.push_back(static_cast<char>(*high * 16 + *low));
            // Steps over the two digits, so that nothing is decoded twice: "%2541" gives "%41".
            i += 2;
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

void readPageLink(std::string_view fragment, PageLink& link, std::vector<std::string>& errors) {
    if (!fragment.empty() && fragment.front() == '#') {
        fragment.remove_prefix(1);
    }
    // The parts are split before decoding, so that a key script may hold an
    // "&" written as %26.
    while (!fragment.empty()) {
        // With no "&" left, find gives npos and min brings it down to the size, so the part is the
        // whole rest.
        const std::size_t end = std::min(fragment.find('&'), fragment.size());
        const std::string_view part = fragment.substr(0, end);
        fragment.remove_prefix(end == fragment.size() ? end : end + 1);
        if (part.empty()) {
            continue;
        }
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) {
            readPart(part, {}, link, errors);
        } else {
            readPart(part.substr(0, equals), part.substr(equals + 1), link, errors);
        }
    }
}

}  // namespace tessal
