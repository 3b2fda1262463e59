/*
 * Turns SVG text into a flat list of elements through expat's callbacks. startElement appends an
 * element and opens it, characters adds text to the innermost open one, and endElement closes it.
 * The callbacks share a ParseState that lives for one parseSvg call.
 */
#include "support/svg_document.h"

#include <expat.h>

#include <cmath>
#include <cstdlib>

namespace tessal::testing {

namespace {

struct ParseState {
    SvgDocument* document;
    // Indices stay good when the element list grows and moves, where pointers would not.
    std::vector<std::size_t> open;      // indices of the elements not yet closed
    std::vector<std::string> groupIds;  // one per open element: the group it is in
};

void startElement(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& state = *static_cast<ParseState*>(data);
    SvgElement element;
    element.name = name;
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        element.attributes[attributes[i]] = attributes[i + 1];
    }
    // The group is taken before the element adds its own, so a <g> belongs to the group around it.
    // In <g id="a"><g><line/>, both the inner g and the line get "a".
    element.groupId = state.groupIds.empty() ? std::string() : state.groupIds.back();
    const std::string id = element.attribute("id");
    state.groupIds.push_back(element.name == "g" && !id.empty() ? id : element.groupId);
    state.open.push_back(state.document->elements.size());
    state.document->elements.push_back(std::move(element));
}

void endElement(void* data, const XML_Char* /*name*/) {
    auto& state = *static_cast<ParseState*>(data);
    state.open.pop_back();
    state.groupIds.pop_back();
}

void characters(void* data, const XML_Char* text, int length) {
    auto& state = *static_cast<ParseState*>(data);
    if (!state.open.empty()) {
        // expat may deliver one stretch of text in several calls, and without a closing null,
        // hence the append by length.
        state.document->elements[state.open.back()].text.append(text,
                                                                static_cast<std::size_t>(length));
    }
}

}  // namespace

double SvgElement::number(const std::string& key) const {
    const std::string value = attribute(key);
    char* end = nullptr;
    const double result = std::strtod(value.c_str(), &end);
    // The whole value must be a number: "12.5" gives 12.5, while "12px" or a missing attribute
    // gives NaN, which equals nothing.
    return value.empty() || *end != '\0' ? std::nan("") : result;
}

std::vector<const SvgElement*> SvgDocument::all(const std::string& name,
                                                const std::string& groupId) const {
    std::vector<const SvgElement*> found;
    for (const SvgElement& element : elements) {
        if (element.name == name && (groupId.empty() || element.groupId == groupId)) {
            // The pointers lead into `elements` and hold only while that list is unchanged.
            found.push_back(&element);
        }
    }
    return found;
}

bool parseSvg(const std::string& text, SvgDocument& document, std::string& error) {
    document.elements.clear();
    ParseState state{&document, {}, {}};
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(parser, startElement, endElement);
    XML_SetCharacterDataHandler(parser, characters);
    const bool ok =
        XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK;
    // The message has to be read before the parser is freed. After a failure the elements read so
    // far stay in the document.
    if (!ok) {
        error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                std::to_string(XML_GetCurrentLineNumber(parser));
    }
    XML_ParserFree(parser);
    return ok;
}

}  // namespace tessal::testing
