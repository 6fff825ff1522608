#pragma once

#include <set>

#include "bake/pictures.h"

namespace bake {

// Turns the symbols of one folder of assets into the tree of a symbol library.
class Compiler {
 public:
  // The symbols of `shared` may be placed by those of `own`, but are not listed by themselves.
  Compiler(const std::vector<const SourceFile*>& own, const std::vector<const SourceFile*>& shared, Pictures& pictures);

  // Until `describePictures` has run, each picture in the tree is only its name.
  nlohmann::json compile();

 private:
  struct Context;
  class Node;

  void indexSymbols(const SourceFile& file, bool own);
  Element symbolNamed(const Element& where, const char* attribute) const;
  void visit(const Element& element, const Context& context, Node& parent);
  void visitInStill(const Element& element, const Context& context, Node& parent);
  void visitContent(const Element& element, Context context, Node& node);
  void addClip(const Element& element, const Context& context, Node& parent);
  void addStills(const Element& element, const Context& context, Node& node);
  void addBackdrop(const Element& element, Node& node);

  Pictures& pictures_;
  std::map<std::string, Element> symbols_;
  std::set<std::string> roots_;  // the folder's own symbols that nothing places
};

// Puts each picture's description in place of its name, and drops those that show nothing.
void describePictures(nlohmann::json& node, const Pictures& pictures);

}  // namespace bake
