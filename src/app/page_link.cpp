#include "app/page_link.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "app/key_script_file.h"
#include "base/message_catalog.h"
#include "bodies/body_file.h"
#include "bodies/body_file_writer.h"
#include "bodies/body_link.h"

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

// "#body=" and "#obj=": true when `name` is one of them.
bool readBodyPart(std::string_view name, std::string_view value, PageLink& link,
                  std::vector<std::string>& errors) {
    const std::string text = percentDecoded(value);
    if (name == "body") {
        std::size_t column = 0;
        std::string what;
        link.hasBody = readBodyLink(text, link.body, column, what);
        if (!link.hasBody) {
            errors.push_back("#body:1:" + std::to_string(column) + ": " + what);
        }
        return true;
    }
    if (name == "obj") {
        BodyFile file;
        BodyFileProblem problem;
        link.hasBody = readBodyFile(text, file, problem);
        if (!link.hasBody) {
            errors.push_back("#obj:" + std::to_string(problem.line) + ":" +
                             std::to_string(problem.column) + ": " + problem.what);
        }
        link.body = file.body;
        if (!file.ignored.empty()) {
            errors.push_back(leftOutNote(file, "#obj"));
        }
        return true;
    }
    return false;
}

void readPart(std::string_view name, std::string_view value, PageLink& link,
              std::vector<std::string>& errors) {
    if (readBodyPart(name, value, link, errors)) {
        return;
    }
    if (name == "keys") {
        std::string error;
        link.keysText = percentDecoded(value);
        if (!readKeyScript(link.keysText, "#keys", link.script, error)) {
            link.script = {};
            link.keysText.clear();
            errors.push_back(error);
        }
    } else if (name == "aspect") {
        const std::string text = percentDecoded(value);
        if (!parseAspect(text, link.aspect)) {
            errors.push_back(
                filled(tr("bad value for %s: %s%s"), {"#aspect", text, tr(" (square or 4:3)")}));
        }
    } else if (name == "frame-ms") {
        const std::string text = percentDecoded(value);
        long milliseconds = -1;
        const auto [end, problem] =
            std::from_chars(text.data(), text.data() + text.size(), milliseconds);
        // The bounds of --frame-ms.
        if (text.empty() || problem != std::errc() || end != text.data() + text.size() ||
            milliseconds < 0 || milliseconds > 60000) {
            errors.push_back(
                filled(tr("bad value for %s: %s%s"), {"#frame-ms", text, tr(" (0 to 60000)")}));
        } else {
            link.frameMilliseconds = milliseconds;
        }
    } else if (name == "visibility" || name == "more") {
        const std::string text = percentDecoded(value);
        bool& choice = name == "more" ? link.morePictures : link.visibility;
        if (text == "1" || text == "0") {
            choice = text == "1";
        } else {
            errors.push_back(filled(tr("bad value for #%s: %s%s"), {name, text, tr(" (1 or 0)")}));
        }
    } else {
        errors.push_back(filled(tr("unknown part of the link: #%s (keys=..., body=..., obj=..., "
                                   "aspect=..., visibility=1, more=1 or frame-ms=...)"),
                                {name}));
    }
}

}  // namespace

PageBody pageBodyOf(const Body& body, std::optional<BuiltInBody> builtIn) {
    return {writeBodyFile(body, builtIn ? builtInBodyName(*builtIn) : ""), bodyLinkText(body)};
}

std::string percentDecoded(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escape = text[i] == '%' && i + 2 < text.size();
        const std::optional<int> high = escape ? hexDigit(text[i + 1]) : std::nullopt;
        const std::optional<int> low = high ? hexDigit(text[i + 2]) : std::nullopt;
        if (low) {
            result.push_back(static_cast<char>(*high * 16 + *low));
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
