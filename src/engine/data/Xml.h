#pragma once

// XML documents as a small tree of our own: read through pugixml, written by our own writer so that the
// caller fixes every byte of the layout (declaration, DOCTYPE line, indentation, self-closing tags).
//
// Reading never resolves anything outside the text: no DTD is fetched, and a document whose DOCTYPE has an
// internal subset (the only place entities can be declared) is refused, so entity expansion ("billion
// laughs") and external entities cannot happen. Entity references other than the five predefined ones and
// character references stay in the text as written ("&ext;"). A DOCTYPE without internal subset, such as a
// property list's, is kept as a node. White space between elements is dropped; comments, processing
// instructions, the declaration and the DOCTYPE are kept as nodes in document order. Exactly one root element
// is required. pugixml is lenient in two places that stay so: text outside the root element is ignored, and
// an "&" that starts no reference is kept as text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class XmlNodeType { Element, Text, CData, Comment, ProcessingInstruction, Declaration, Doctype };

struct XmlAttribute {
    std::string name;
    std::string value;

    bool operator==(const XmlAttribute&) const = default;
};

struct XmlNode {
    XmlNodeType type = XmlNodeType::Element;
    // An element's name or a processing instruction's target.
    std::string name;
    // The text of a text, CDATA or comment node; a processing instruction's content; a DOCTYPE's content
    // after "<!DOCTYPE " ("plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://...\"").
    std::string value;
    // An element's attributes, or the declaration's pseudo-attributes (version, encoding), in order.
    std::vector<XmlAttribute> attributes;
    // An element's child nodes in order.
    std::vector<XmlNode> children;

    static XmlNode Element(std::string name);
    static XmlNode Text(std::string text);
    static XmlNode Comment(std::string text);
    // <?xml version="1.0" encoding="UTF-8"?> by default.
    static XmlNode Declaration(std::vector<XmlAttribute> attributes = {{"version", "1.0"},
                                                                       {"encoding", "UTF-8"}});
    static XmlNode Doctype(std::string content);

    bool IsElement() const { return type == XmlNodeType::Element; }
    bool IsElement(std::string_view elementName) const { return IsElement() && name == elementName; }

    // Nothing when there is no attribute of that name.
    const std::string* Attribute(std::string_view attributeName) const;
    // Replaces the value of an existing attribute in place, or adds one at the end.
    XmlNode& SetAttribute(std::string attributeName, std::string attributeValue);

    // Each returns the appended child.
    XmlNode& Append(XmlNode child);
    XmlNode& AppendElement(std::string elementName);
    XmlNode& AppendText(std::string text);

    // The text of every text and CDATA node below this one, in document order.
    std::string InnerText() const;

    bool operator==(const XmlNode&) const = default;
};

struct XmlDocument {
    // The top-level nodes in order: declaration, DOCTYPE, comments, processing instructions, the root
    // element.
    std::vector<XmlNode> nodes;

    // The first top-level element; nothing when there is none.
    const XmlNode* Root() const;

    bool operator==(const XmlDocument&) const = default;
};

inline constexpr int kXmlMaxDepth = 128;

struct XmlReadOptions {
    // Elements nested deeper than this make the document unreadable.
    int maxDepth = kXmlMaxDepth;
};

// The document of a UTF-8 text, or nothing when it is not well-formed, has a DOCTYPE with an internal subset
// or nests too deeply; `error` (when given) then says why.
std::optional<XmlDocument> ParseXml(std::string_view text, const XmlReadOptions& options = {},
                                    std::string* error = nullptr);

struct XmlWriteOptions {
    // Nothing: no white space or line breaks between nodes at all. A text (empty is allowed): every node on
    // a line of its own, nested ones indented by that text per level, each line ended by `newline`; an
    // element that holds text keeps its content on its line, as added white space would change the text.
    std::optional<std::string> indent;
    std::string newline = "\n";
    // "<true/>" or, with this, "<true />".
    bool spaceBeforeSelfClosing = false;
    // Elements without children as "<dict/>", or as "<dict></dict>" without this.
    bool selfCloseEmptyElements = true;
};

// Text is escaped as XML requires (&amp; &lt; &gt;; in attributes also &quot; and the white-space
// characters), control characters and a text made only of white space are written as character references so
// that they read back unchanged. Nothing when a node cannot be written: an empty or malformed element or
// attribute name, a comment containing "--" or ending in "-", a processing instruction containing "?>".
std::optional<std::string> WriteXml(const XmlDocument& document, const XmlWriteOptions& options = {});

}  // namespace engine
