/*
 * Encrypts a PDF held in memory and hands the result back in memory. qpdf parses the input,
 * receives passwords and permissions, and writes into its own buffer, which is then copied into
 * the returned string. Failures, including exceptions derived from std::exception, come back as an
 * empty optional.
 */
#include "report/pdf_encryption.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>
#include <exception>

namespace zel::report {

std::optional<std::string> EncryptPdfDocument(std::string_view pdf, const std::string& userPassword,
                                              const std::string& ownerPassword, PdfAccess access) {
  if (pdf.empty()) return std::nullopt;
  try {
    QPDF doc;
    doc.setSuppressWarnings(true);
    // qpdf reads these bytes in place, so they must stay valid as long as doc does; the name just
    // labels its error messages.
    doc.processMemoryFile("report.pdf", pdf.data(), pdf.size());
    QPDFWriter writer(doc);
    writer.setOutputMemory();
    writer.setR6EncryptionParameters(userPassword.c_str(), ownerPassword.c_str(),
                                     /*allow_accessibility=*/access.Copy, /*allow_extract=*/access.Copy,
                                     /*allow_assemble=*/access.Modify, /*allow_annotate_and_form=*/true,
                                     /*allow_form_filling=*/true, /*allow_modify_other=*/access.Modify,
                                     access.Print ? qpdf_r3p_full : qpdf_r3p_none,
                                     /*encrypt_metadata_aes=*/true);
    writer.write();
    const auto buffer = writer.getBufferSharedPointer();
    if (!buffer || buffer->getSize() == 0) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace zel::report
