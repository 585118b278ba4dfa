/*
 * Turns UTF-8 text into a tree of XmlNode and back. Reading lets pugixml parse the text, checks
 * that there is a single root element and then copies pugixml's tree node by node, with further
 * checks on the way; the first failure ends the copy and discards it. Writing walks the tree and
 * appends to one string, which is given out only when each node could be written. The escaping on
 * the writing side mirrors what the parser drops or normalises, so the two have to be changed
 * together.
 */
#include "engine/data/Xml.h"

#include <pugixml.hpp>

#include <algorithm>

namespace engine {

namespace {

// Everything kept as nodes; white space between elements dropped; entities never declared, so only the
// predefined ones and character references are expanded.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol |
                                   pugi::parse_wconv_attribute | pugi::parse_comments | pugi::parse_pi |
                                   pugi::parse_declaration | pugi::parse_doctype;

// Copies one pugixml node and all below it. After a false, `error` holds the reason and the target
// is half filled, so the caller has to drop it.
struct Converter {
    int maxDepth;
    std::string error;

    // Depth of `source` itself: the root element is at 1, its child elements at 2.
    bool Convert(const pugi::xml_node& source, int depth, XmlNode& target) {
        // The switch names each node type and has no default, so a compiler that warns about
        // unhandled enum values points here when a type is added. ParseXml passes only the
        // children of the parsed document, never the document itself.
        switch (source.type()) {
            case pugi::node_element:
                target.type = XmlNodeType::Element;
                break;
            case pugi::node_pcdata:
                target.type = XmlNodeType::Text;
                break;
            case pugi::node_cdata:
                target.type = XmlNodeType::CData;
                break;
            case pugi::node_comment:
                target.type = XmlNodeType::Comment;
                break;
            case pugi::node_pi:
                target.type = XmlNodeType::ProcessingInstruction;
                break;
            case pugi::node_declaration:
                target.type = XmlNodeType::Declaration;
                break;
            case pugi::node_doctype:
                target.type = XmlNodeType::Doctype;
                break;
            case pugi::node_null:
            case pugi::node_document:
                return Fail("unexpected node");
        }
        // Only elements count: with a maxDepth of 1, <a>text</a> passes although its text is at
        // depth 2, while <a><b/></a> fails. The test comes before the children are visited, which
        // also bounds the recursion.
        if (target.type == XmlNodeType::Element && depth > maxDepth) {
            return Fail("elements are nested deeper than " + std::to_string(maxDepth));
        }
        // Any "[" in the content is taken as the start of an internal subset, even one inside a
        // quoted identifier.
        if (target.type == XmlNodeType::Doctype &&
            std::string_view(source.value()).find('[') != std::string_view::npos) {
            return Fail("a DOCTYPE with an internal subset (entity declarations) is not accepted");
        }
        // A declaration's name is left empty, as XmlNode::Declaration leaves it, so that a parsed
        // declaration can compare equal to a built one. The writer puts "xml" there itself.
        if (target.type == XmlNodeType::Element || target.type == XmlNodeType::ProcessingInstruction) {
            target.name = source.name();
        }
        target.value = source.value();
        for (const auto& attribute : source.attributes()) {
            // pugixml accepts repeated attributes. The target holds those copied so far, so the
            // second of two equal names is found here; an empty value still counts, as only a
            // missing attribute gives null.
            if (target.Attribute(attribute.name()) != nullptr) {
                return Fail("attribute " + std::string(attribute.name()) + " occurs twice");
            }
            target.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const auto& child : source.children()) {
            // The reference stays valid during the recursion because the call adds only to the
            // child's own vectors, never to target.children.
            XmlNode& converted = target.children.emplace_back();
            if (!Convert(child, depth + 1, converted)) return false;
        }
        return true;
    }

    // Returns false so that a check can report and leave in one statement. The outer Convert calls
    // pass that false on without touching `error`, so the innermost reason survives.
    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }
};

bool IsNameCharacter(char c) {
    // Anything but markup, quotes, white space and the controls; non-ASCII name characters pass through.
    const auto byte = static_cast<unsigned char>(c);
    // Tested on the unsigned byte: as a signed char, each byte of a multi-byte UTF-8 character
    // would be negative and count as a control below.
    if (byte >= 0x80) return true;
    if (byte <= 0x20) return false;
    return std::string_view("<>&'\"/=!?").find(c) == std::string_view::npos;
}

// "a:b" and "x-1" pass; "", "1a", "-a" and "a b" do not. The writer relies on this to keep a name
// from ending its tag or quoting early.
bool IsValidName(std::string_view name) {
    if (name.empty()) return false;
    if (name.front() == '-' || name.front() == '.' || (name.front() >= '0' && name.front() <= '9'))
        return false;
    return std::all_of(name.begin(), name.end(), IsNameCharacter);
}

// Exactly the four characters XML counts as white space; std::isspace would also take vertical
// tabs and form feeds.
bool IsXmlWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void AppendCharacterReference(std::string& out, unsigned char c) {
    out += "&#";
    out += std::to_string(c);
    out += ';';
}

void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
    // A text of white space alone would be dropped by the reader: write it as references.
    const bool onlyWhiteSpace =
        !attribute && !text.empty() && std::all_of(text.begin(), text.end(), IsXmlWhiteSpace);
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // `continue` means the character has been written in another form; `break` leaves only the
        // switch and lets the push_back below append it as it is. A text " \n" becomes
        // "&#32;&#10;", while "a\nb" stays unchanged as text and becomes "a&#10;b" in an
        // attribute.
        switch (c) {
            case '&':
                out += "&amp;";
                continue;
            case '<':
                out += "&lt;";
                continue;
            // Escaping ">" keeps "]]>" out of plain text, where XML forbids it.
            case '>':
                out += "&gt;";
                continue;
            case '"':
                if (attribute) {
                    out += "&quot;";
                    continue;
                }
                break;
            case '\t':
            case '\n':
                // Attribute values have their white space normalised on reading.
                if (attribute || onlyWhiteSpace) {
                    AppendCharacterReference(out, byte);
                    continue;
                }
                break;
            case '\r':
                // Line ends are normalised to "\n" on reading; a reference keeps the carriage return.
                AppendCharacterReference(out, byte);
                continue;
            case ' ':
                if (onlyWhiteSpace) {
                    AppendCharacterReference(out, byte);
                    continue;
                }
                break;
            default:
                if (byte < 0x20) {
                    AppendCharacterReference(out, byte);
                    continue;
                }
        }
        out.push_back(c);
    }
}

// Collects the output of one document. When a write returns false, out_ keeps the piece written so
// far, so the text must not be taken after a failure.
class Writer {
public:
    explicit Writer(const XmlWriteOptions& options) : options_(options) {}

    bool WriteTopLevel(const XmlNode& node) {
        if (!WriteNode(node, 0)) return false;
        EndLine();
        return true;
    }

    // Moves the text out, so it is to be called once, after the last node.
    std::string TakeText() { return std::move(out_); }

private:
    // Asks whether an indent was given, not whether it has any characters: an empty one still puts
    // nodes on lines of their own.
    bool Pretty() const { return options_.indent.has_value(); }

    void EndLine() {
        if (Pretty()) out_ += options_.newline;
    }

    void Indent(int depth) {
        if (!Pretty()) return;
        for (int i = 0; i < depth; ++i)
            out_ += *options_.indent;
    }

    bool WriteAttributes(const std::vector<XmlAttribute>& attributes) {
        for (const auto& attribute : attributes) {
            if (!IsValidName(attribute.name)) return false;
            out_ += ' ';
            out_ += attribute.name;
            out_ += "=\"";
            AppendEscaped(out_, attribute.value, true);
            out_ += '"';
        }
        return true;
    }

    bool WriteNode(const XmlNode& node, int depth) {
        switch (node.type) {
            case XmlNodeType::Element:
                return WriteElement(node, depth);
            case XmlNodeType::Text:
                AppendEscaped(out_, node.value, false);
                return true;
            case XmlNodeType::CData:
                WriteCData(node.value);
                return true;
            case XmlNodeType::Comment:
                // A trailing "-" would run into the closing mark: "a-" would give "<!--a--->".
                if (node.value.find("--") != std::string::npos ||
                    (!node.value.empty() && node.value.back() == '-')) {
                    return false;
                }
                out_ += "<!--" + node.value + "-->";
                return true;
            case XmlNodeType::ProcessingInstruction:
                if (!IsValidName(node.name) || node.value.find("?>") != std::string::npos) return false;
                out_ += "<?" + node.name;
                if (!node.value.empty()) out_ += ' ' + node.value;
                out_ += "?>";
                return true;
            case XmlNodeType::Declaration:
                out_ += "<?xml";
                if (!WriteAttributes(node.attributes)) return false;
                out_ += "?>";
                return true;
            case XmlNodeType::Doctype:
                // Without a "[", the first ">" would end the DOCTYPE early. With one, the
                // declarations inside the brackets bring their own ">".
                if (node.value.find('>') != std::string::npos && node.value.find('[') == std::string::npos)
                    return false;
                out_ += "<!DOCTYPE " + node.value + ">";
                return true;
        }
        // Reached only by a type value outside the enum, as every case above returns.
        return false;
    }

    void WriteCData(std::string_view text) {
        // "]]>" cannot occur inside a section: end it after "]]" and start a new one before ">".
        out_ += "<![CDATA[";
        // For "a]]>b" the first round writes "a]]" and starts again at the ">", giving
        // "<![CDATA[a]]]]><![CDATA[>b]]>". That reads back as two nodes whose texts InnerText
        // joins again.
        for (size_t start = 0;;) {
            const size_t end = text.find("]]>", start);
            if (end == std::string_view::npos) {
                out_ += text.substr(start);
                break;
            }
            out_ += text.substr(start, end + 2 - start);
            out_ += "]]><![CDATA[";
            start = end + 2;
        }
        out_ += "]]>";
    }

    bool WriteElement(const XmlNode& node, int depth) {
        if (!IsValidName(node.name)) return false;
        out_ += '<';
        out_ += node.name;
        if (!WriteAttributes(node.attributes)) return false;
        // Decided by the number of children, not by their content: an element holding one empty
        // text node is written as "<a></a>" whatever the options say.
        if (node.children.empty()) {
            if (options_.selfCloseEmptyElements) {
                out_ += options_.spaceBeforeSelfClosing ? " />" : "/>";
            } else {
                out_ += "></" + node.name + ">";
            }
            return true;
        }
        out_ += '>';
        // Only direct children are looked at. The depth is passed on in the inline branch too,
        // because a child element without text of its own goes back to separate lines.
        const bool holdsText =
            std::any_of(node.children.begin(), node.children.end(), [](const XmlNode& child) {
                return child.type == XmlNodeType::Text || child.type == XmlNodeType::CData;
            });
        if (holdsText || !Pretty()) {
            for (const auto& child : node.children) {
                if (!WriteNode(child, depth + 1)) return false;
            }
        } else {
            // With an indent of two spaces, <a> holding an empty <b> becomes "<a>", "  <b/>" and
            // "</a>" on three lines; the line end after "</a>" is left to the caller.
            EndLine();
            for (const auto& child : node.children) {
                Indent(depth + 1);
                if (!WriteNode(child, depth + 1)) return false;
                EndLine();
            }
            Indent(depth);
        }
        out_ += "</" + node.name + ">";
        return true;
    }

    // A reference, not a copy: the options must outlive the writer.
    const XmlWriteOptions& options_;
    std::string out_;
};

}  // namespace

XmlNode XmlNode::Element(std::string name) {
    XmlNode node;
    node.type = XmlNodeType::Element;
    node.name = std::move(name);
    return node;
}

XmlNode XmlNode::Text(std::string text) {
    XmlNode node;
    node.type = XmlNodeType::Text;
    node.value = std::move(text);
    return node;
}

XmlNode XmlNode::Comment(std::string text) {
    XmlNode node;
    node.type = XmlNodeType::Comment;
    node.value = std::move(text);
    return node;
}

XmlNode XmlNode::Declaration(std::vector<XmlAttribute> attributes) {
    XmlNode node;
    node.type = XmlNodeType::Declaration;
    node.attributes = std::move(attributes);
    return node;
}

XmlNode XmlNode::Doctype(std::string content) {
    XmlNode node;
    node.type = XmlNodeType::Doctype;
    node.value = std::move(content);
    return node;
}

// The pointer leads into this node, so adding attributes or destroying the node can invalidate it.
const std::string* XmlNode::Attribute(std::string_view attributeName) const {
    for (const auto& attribute : attributes) {
        if (attribute.name == attributeName) return &attribute.value;
    }
    return nullptr;
}

// Returns this node, so that calls can be chained, whereas the Append methods return the new
// child. The name is not checked until the document is written.
XmlNode& XmlNode::SetAttribute(std::string attributeName, std::string attributeValue) {
    for (auto& attribute : attributes) {
        if (attribute.name == attributeName) {
            attribute.value = std::move(attributeValue);
            return *this;
        }
    }
    attributes.push_back({std::move(attributeName), std::move(attributeValue)});
    return *this;
}

// The reference holds only until the next child is appended to the same parent, as the vector may
// then move its nodes. Finish one child before appending its sibling.
XmlNode& XmlNode::Append(XmlNode child) {
    return children.emplace_back(std::move(child));
}
XmlNode& XmlNode::AppendElement(std::string elementName) {
    return Append(Element(std::move(elementName)));
}
XmlNode& XmlNode::AppendText(std::string text) {
    return Append(Text(std::move(text)));
}

std::string XmlNode::InnerText() const {
    if (type == XmlNodeType::Text || type == XmlNodeType::CData) return value;
    std::string text;
    for (const auto& child : children) {
        // Leaves out comments and processing instructions: <a>x<!--c--><b>y</b></a> gives "xy".
        if (child.type == XmlNodeType::Element || child.type == XmlNodeType::Text ||
            child.type == XmlNodeType::CData) {
            text += child.InnerText();
        }
    }
    return text;
}

const XmlNode* XmlDocument::Root() const {
    for (const auto& node : nodes) {
        if (node.IsElement()) return &node;
    }
    return nullptr;
}

std::optional<XmlDocument> ParseXml(std::string_view text, const XmlReadOptions& options,
                                    std::string* error) {
    // `error` may be null, and is left untouched when parsing succeeds.
    const auto fail = [error](std::string why) -> std::optional<XmlDocument> {
        if (error != nullptr) *error = std::move(why);
        return std::nullopt;
    };
    pugi::xml_document parsed;
    // The encoding is fixed, so whatever the declaration names has no influence on how the bytes
    // are read.
    const pugi::xml_parse_result result =
        parsed.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!result)
        return fail(std::string(result.description()) + " at offset " + std::to_string(result.offset));
    // pugixml itself accepts several top-level elements, so they are counted here, before any
    // copying.
    const auto elements =
        std::count_if(parsed.children().begin(), parsed.children().end(),
                      [](const pugi::xml_node& node) { return node.type() == pugi::node_element; });
    if (elements != 1) return fail(elements == 0 ? "no root element" : "more than one root element");

    Converter converter{options.maxDepth, {}};
    XmlDocument document;
    for (const auto& node : parsed.children()) {
        if (!converter.Convert(node, 1, document.nodes.emplace_back())) return fail(converter.error);
    }
    return document;
}

// All or nothing: one node that cannot be written discards the whole text. The number of root
// elements is not checked, and a document without nodes gives an empty text rather than nothing.
std::optional<std::string> WriteXml(const XmlDocument& document, const XmlWriteOptions& options) {
    Writer writer(options);
    for (const auto& node : document.nodes) {
        if (!writer.WriteTopLevel(node)) return std::nullopt;
    }
    return writer.TakeText();
}

}  // namespace engine
