#pragma once
// A read-only XML document. Whitespace-only text between elements is not a node; entities are
// decoded and line ends read as '\n'. Comments are nodes only when asked for.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace bamboo {

enum class XmlNodeType { Element, Text, CData, Comment, Declaration, ProcessingInstruction, DocumentType };

struct XmlAttribute {
  std::string name, value;
};

// A handle on a node of a document; valid while its document lives. A default handle is null.
class XmlNode {
 public:
  XmlNode() = default;
  explicit operator bool() const { return node_ != nullptr; }

  XmlNodeType type() const;
  // The element's name, or the target of a processing instruction; empty for other nodes.
  std::string name() const;
  // Text, CDATA and comment nodes: their content. Elements: the text and CDATA of every descendant,
  // in document order.
  std::string InnerText() const;
  std::vector<XmlNode> Children() const;
  size_t ChildCount() const;
  // The n-th child (from 0); null past the end.
  XmlNode Child(size_t n) const;
  std::vector<XmlAttribute> Attributes() const;
  // In the order written; nullopt when the node has none.
  std::optional<XmlAttribute> FirstAttribute() const;
  std::optional<std::string> Attribute(std::string_view name) const;

 private:
  friend class XmlDocument;
  explicit XmlNode(pugi::xml_node_struct* n) : node_(n) {}
  pugi::xml_node_struct* node_ = nullptr;
};

struct XmlOptions {
  bool keepComments = false;
};

class XmlDocument {
 public:
  ~XmlDocument();
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;

  // nullopt for text that is not well formed, with the reason and byte offset in `error`.
  static std::optional<XmlDocument> Parse(std::string_view text, XmlOptions options = {},
                                          std::string* error = nullptr);

  // The top-level nodes in order (declaration, comments, the root element ...).
  std::vector<XmlNode> Nodes() const;
  XmlNode FirstNode() const;
  // The root element; null when there is none.
  XmlNode Root() const;

 private:
  XmlDocument();
  std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace bamboo
