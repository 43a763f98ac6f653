// The one unit that speaks to qpdf: a PDF document encrypted with an open
// password. Plain C++ with standard headers only, so that it compiles under
// each compiler and language level the builds use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zel::report {

struct PdfAccess {
  bool Print = false;   // printing in full quality
  bool Modify = false;  // changing and assembling the document
  bool Copy = false;    // copying and extracting content, accessibility
};

// `pdf` encrypted (AES-256) with the open password `userPassword` and the
// owner password `ownerPassword`; annotating and form filling are always
// allowed. Nothing when the document cannot be read or encrypted.
std::optional<std::string> EncryptPdfDocument(std::string_view pdf, const std::string& userPassword,
                                              const std::string& ownerPassword, PdfAccess access);

}  // namespace zel::report
