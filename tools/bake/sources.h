#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace bake {

struct SourceFile;

// An SVG element together with the file whose ids it sees.
struct Element {
  const SourceFile* file = nullptr;
  pugi::xml_node node;

  bool has(const char* attribute) const { return !node.attribute(attribute).empty(); }
  std::string text(const char* attribute) const { return node.attribute(attribute).value(); }
  // The attribute as a list of exactly `count` numbers.
  std::vector<double> numbers(const char* attribute, size_t count) const;
  rt::Matrix transform() const;
  std::vector<Element> children() const;
  // The element of that id in this file or, failing that, in the files it includes.
  Element referenced(const std::string& id) const;
  // Throws "FILE:LINE: message".
  [[noreturn]] void fail(const std::string& message) const;

  bool operator==(const Element&) const = default;
};

struct SourceFile {
  std::filesystem::path path;
  pugi::xml_document document;
  std::map<std::string, pugi::xml_node> ids;
  std::vector<const SourceFile*> includes;

  Element root() const { return {this, document.document_element()}; }
};

// Reads each file once, with `data-repeat` and `data-faces` written out.
class Sources {
 public:
  const SourceFile& load(const std::filesystem::path& path);

 private:
  std::map<std::filesystem::path, SourceFile> files_;
};

// The pieces of `text` between any of the `separators`; empty ones are left out.
std::vector<std::string> split(std::string_view text, std::string_view separators = " ,\n\t");
std::string replaced(std::string text, std::string_view from, std::string_view to);
double parseNumber(const Element& where, std::string_view text);

}  // namespace bake
