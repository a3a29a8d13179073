/*
 * Wraps a pugixml tree in value-type handles. Parse builds the tree and lets it out only when it
 * has a single root element; Nodes, FirstNode and Root then hand out XmlNode handles, each a bare
 * pointer into the tree. The node methods rewrap that pointer on each call and copy names and
 * values into std::string, so the strings outlive the document while the handles do not.
 */
#include "engine/services/Xml.h"

#include <pugixml.hpp>

namespace bamboo {

namespace {
// Wrapping a null pointer gives pugixml's empty node, whose queries return empty results, so the
// methods below need no null check of their own.
pugi::xml_node Node(pugi::xml_node_struct* n) { return pugi::xml_node(n); }

// Walks depth first, so text keeps its document order: <a>x<b>y</b>z</a> gives "xyz". Comments and
// processing instructions inside an element add nothing.
void CollectText(const pugi::xml_node& n, std::string& out) {
  for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
      out += c.value();
    else if (c.type() == pugi::node_element)
      CollectText(c, out);
  }
}
}  // namespace

XmlNodeType XmlNode::type() const {
  switch (Node(node_).type()) {
    case pugi::node_pcdata: return XmlNodeType::Text;
    case pugi::node_cdata: return XmlNodeType::CData;
    case pugi::node_comment: return XmlNodeType::Comment;
    case pugi::node_declaration: return XmlNodeType::Declaration;
    case pugi::node_pi: return XmlNodeType::ProcessingInstruction;
    case pugi::node_doctype: return XmlNodeType::DocumentType;
    // A null handle ends up here too, so the type alone does not tell whether there is a node.
    default: return XmlNodeType::Element;
  }
}

std::string XmlNode::name() const {
  // pugixml also names the declaration node ("xml"); the check hides that name.
  auto t = Node(node_).type();
  return t == pugi::node_element || t == pugi::node_pi ? Node(node_).name() : "";
}

std::string XmlNode::InnerText() const {
  pugi::xml_node n = Node(node_);
  if (n.type() != pugi::node_element) return n.value();
  std::string out;
  CollectText(n, out);
  return out;
}

std::vector<XmlNode> XmlNode::Children() const {
  std::vector<XmlNode> out;
  for (pugi::xml_node c = Node(node_).first_child(); c; c = c.next_sibling()) out.push_back(XmlNode(c.internal_object()));
  return out;
}

size_t XmlNode::ChildCount() const {
  size_t n = 0;
  for (pugi::xml_node c = Node(node_).first_child(); c; c = c.next_sibling()) ++n;
  return n;
}

XmlNode XmlNode::Child(size_t n) const {
  pugi::xml_node c = Node(node_).first_child();
  // Stops at the first null sibling, so an n past the end costs no more than a walk over the
  // children.
  for (; c && n > 0; --n) c = c.next_sibling();
  return XmlNode(c.internal_object());
}

std::vector<XmlAttribute> XmlNode::Attributes() const {
  std::vector<XmlAttribute> out;
  for (pugi::xml_attribute a : Node(node_).attributes()) out.push_back({a.name(), a.value()});
  return out;
}

std::optional<XmlAttribute> XmlNode::FirstAttribute() const {
  pugi::xml_attribute a = Node(node_).first_attribute();
  if (!a) return std::nullopt;
  return XmlAttribute{a.name(), a.value()};
}

// The match is case-sensitive and the first one wins. An attribute written with an empty value
// gives an empty string, not nullopt.
std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
  for (pugi::xml_attribute a : Node(node_).attributes())
    if (name == a.name()) return std::string(a.value());
  return std::nullopt;
}

// These members are defined here because the header only forward-declares pugi::xml_document, and
// unique_ptr needs the full type to delete it. Moving a document passes on the pointer, so
// existing node handles stay valid; the moved-from one has no tree left to query.
XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

std::optional<XmlDocument> XmlDocument::Parse(std::string_view text, XmlOptions options, std::string* error) {
  XmlDocument d;
  // The default flags drop declarations, processing instructions and the doctype, so they are
  // asked for by name.
  unsigned flags = pugi::parse_default | pugi::parse_declaration | pugi::parse_pi | pugi::parse_doctype;
  if (options.keepComments) flags |= pugi::parse_comments;
  // load_buffer parses a copy of its own, so the text may go away afterwards.
  pugi::xml_parse_result r = d.doc_->load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
  if (!r) {
    if (error) *error = std::string(r.description()) + " at byte " + std::to_string(r.offset);
    return std::nullopt;
  }
  // The parser takes several top-level elements; a document has exactly one root.
  int elements = 0;
  // Only elements count: a declaration or comment beside the root is fine, but <a/><b/> counts 2
  // and is rejected.
  for (pugi::xml_node c = d.doc_->first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) ++elements;
  if (elements != 1) {
    if (error) *error = elements == 0 ? "no root element" : "more than one root element";
    return std::nullopt;
  }
  return d;
}

std::vector<XmlNode> XmlDocument::Nodes() const {
  std::vector<XmlNode> out;
  for (pugi::xml_node c = doc_->first_child(); c; c = c.next_sibling()) out.push_back(XmlNode(c.internal_object()));
  return out;
}

XmlNode XmlDocument::FirstNode() const { return XmlNode(doc_->first_child().internal_object()); }

XmlNode XmlDocument::Root() const { return XmlNode(doc_->document_element().internal_object()); }

}  // namespace bamboo
