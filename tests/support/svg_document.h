// Test support: an SVG document read back with a real XML parser (expat),
// as a flat list of its elements, each with its attributes, its text and
// the id of the group it lies in.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tessal::testing {

struct SvgElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text;     // the character data directly inside it
    std::string groupId;  // the id of the nearest enclosing <g> with one

    std::string attribute(const std::string& key) const {
        const auto found = attributes.find(key);
        return found == attributes.end() ? std::string() : found->second;
    }
    double number(const std::string& key) const;
};

struct SvgDocument {
    std::vector<SvgElement> elements;  // in document order; the root first

    // The elements named `name` inside the group `groupId` (any group when empty).
    std::vector<const SvgElement*> all(const std::string& name,
                                       const std::string& groupId = "") const;
};

// False with expat's message and line in `error` when the text is not
// well-formed XML.
bool parseSvg(const std::string& text, SvgDocument& document, std::string& error);

}  // namespace tessal::testing
