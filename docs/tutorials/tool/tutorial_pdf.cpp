#include "docs/tutorials/tool/tutorial_pdf.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>

#include "common/textio.h"
#include "platform/qt_text.h"

namespace zel::tutorials {

namespace {

constexpr const char* kBodyFamily = "IPAPGothic";
constexpr double kBodyPoints = 10.0;
// A4 less 20 mm margins each side, in the document's 96-dpi pixels, and the
// widest a picture is drawn: a little narrower, so that a picture and the
// lines around it share pages more often.
constexpr double kTextWidthPx = 170.0 / 25.4 * 96.0;
constexpr double kPictureWidthPx = 0.85 * kTextWidthPx;
const QColor kHeadingColour(0x1f, 0x3a, 0x68);
const QColor kRuleColour(0x9a, 0xa8, 0xbc);
const QColor kHeaderCellColour(0xe4, 0xea, 0xf3);

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// The source with the list of sections put in after the introduction (before
// the first "## " line).
std::string WithContents(const std::string& markdown, const TutorialOutline& outline) {
  if (outline.sections.empty()) return markdown;
  std::string contents = "**目次**\n\n";
  for (const std::string& s : outline.sections) {
    // "1. …" would start a numbered list inside the item.
    std::string item = s;
    const size_t dot = item.find(". ");
    if (dot != std::string::npos && dot > 0 && item.find_first_not_of("0123456789") == dot) item.insert(dot, "\\");
    contents += "- " + item + "\n";
  }
  contents += "\n";
  const size_t first = markdown.find("\n## ");
  if (first == std::string::npos) return markdown;
  return markdown.substr(0, first + 1) + contents + markdown.substr(first + 1);
}

void StyleHeading(QTextCursor& cursor, const QTextBlock& block, int level) {
  QTextBlockFormat bf = block.blockFormat();
  QTextCharFormat cf;
  cf.setFontWeight(QFont::Bold);
  cf.setForeground(kHeadingColour);
  switch (level) {
    case 1:
      cf.setFontPointSize(20);
      bf.setTopMargin(0);
      bf.setBottomMargin(14);
      break;
    case 2:
      cf.setFontPointSize(15);
      bf.setTopMargin(0);
      bf.setBottomMargin(10);
      bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      break;
    default:
      cf.setFontPointSize(12);
      bf.setTopMargin(12);
      bf.setBottomMargin(6);
      break;
  }
  cursor.setPosition(block.position());
  cursor.setBlockFormat(bf);
  cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
  cursor.mergeCharFormat(cf);
}

void StyleTable(QTextTable* table) {
  QTextTableFormat tf = table->format();
  tf.setBorder(0.6);
  tf.setBorderBrush(kRuleColour);
  tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  tf.setBorderCollapse(true);
  tf.setCellPadding(4);
  tf.setCellSpacing(0);
  tf.setTopMargin(4);
  tf.setBottomMargin(8);
  tf.setHeaderRowCount(1);
  tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  table->setFormat(tf);
  for (int r = 0; r < table->rows(); ++r) {
    for (int c = 0; c < table->columns(); ++c) {
      QTextTableCell cell = table->cellAt(r, c);
      QTextTableCellFormat f = cell.format().toTableCellFormat();
      f.setBorder(0.6);
      f.setBorderBrush(kRuleColour);
      f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
      if (r == 0) f.setBackground(kHeaderCellColour);
      cell.setFormat(f);
    }
  }
}

}  // namespace

TutorialOutline ReadOutline(const std::string& markdown) {
  TutorialOutline outline;
  std::istringstream in(markdown);
  std::string line;
  const std::regex picture(R"(!\[[^\]]*\]\(([^)\s]+)\))");
  bool fenced = false;
  while (std::getline(in, line)) {
    if (line.rfind("```", 0) == 0) fenced = !fenced;
    if (fenced) continue;
    if (line.rfind("# ", 0) == 0 && outline.title.empty()) outline.title = Trim(line.substr(2));
    if (line.rfind("## ", 0) == 0) outline.sections.push_back(Trim(line.substr(3)));
    for (std::sregex_iterator m(line.begin(), line.end(), picture), end; m != end; ++m) {
      outline.pictures.push_back((*m)[1].str());
    }
  }
  return outline;
}

namespace {

// The compatibility form of a text, with the minus sign as "-".
QString Comparable(const std::string& text) {
  return Q(text).normalized(QString::NormalizationForm_KC).replace(QChar(0x2212), QLatin1Char('-'));
}

bool IsAsciiAlnum(QChar c) { return c.unicode() < 0x80 && c.isLetterOrNumber(); }

// A number, or a text with one in it ("M10", "1,2"): a quote of it is told
// apart from the other texts of a window only by the field it stands in.
bool HoldsDigit(const std::string& text) {
  return Comparable(text).contains(QRegularExpression(QStringLiteral("\\d")));
}

}  // namespace

bool ShowsQuoted(const std::string& shown, const std::string& quoted) {
  const QString text = Comparable(shown);
  const QString q = Comparable(quoted);
  if (q.isEmpty()) return false;
  const QChar first = q.front();
  const QChar last = q.back();
  for (qsizetype at = text.indexOf(q); at >= 0; at = text.indexOf(q, at + 1)) {
    const QChar before = at > 0 ? text[at - 1] : QChar();
    const qsizetype end = at + q.size();
    const QChar after = end < text.size() ? text[end] : QChar();
    const QChar afterNext = end + 1 < text.size() ? text[end + 1] : QChar();
    // A word or number runs on before the quote.
    if (IsAsciiAlnum(first) && (IsAsciiAlnum(before) || before == QLatin1Char('.'))) continue;
    if (first.isDigit() && (before == QLatin1Char('-') || before == QLatin1Char('+'))) continue;
    // ... or after it.
    if (last.isDigit() && (after.isDigit() || (after == QLatin1Char('.') && afterNext.isDigit()))) continue;
    if (last.isLetter() && IsAsciiAlnum(last) && IsAsciiAlnum(after)) continue;
    return true;
  }
  return false;
}

bool ShowsQuote(const std::vector<ShownText>& texts, const std::string& caption, const std::string& quoted) {
  if (caption.empty()) {
    if (HoldsDigit(quoted)) return false;
    return std::any_of(texts.begin(), texts.end(), [&](const ShownText& t) { return ShowsQuoted(t.text, quoted); });
  }
  const QStringList parts = Q(caption).split(QLatin1Char('&'));
  return std::any_of(texts.begin(), texts.end(), [&](const ShownText& t) {
    const bool named = std::all_of(parts.begin(), parts.end(), [&](const QString& part) {
      return std::any_of(t.captions.begin(), t.captions.end(),
                         [&](const std::string& c) { return ShowsQuoted(c, S(part)); });
    });
    if (named && ShowsQuoted(t.text, quoted)) return true;
    // The caption and the value in one text.
    if (parts.size() > 1) return false;
    const QString text = Comparable(t.text);
    const QString name = Comparable(caption);
    const qsizetype at = text.indexOf(name);
    return at >= 0 && ShowsQuoted(S(text.mid(at + name.size())), quoted);
  });
}

bool FillValues(std::string& markdown, const ValueLookup& values, const QuoteCheck& shown, std::string& error) {
  std::string out;
  std::vector<std::string> problems;
  size_t from = 0;
  for (size_t open = markdown.find("{{"); open != std::string::npos; open = markdown.find("{{", from)) {
    const size_t close = markdown.find("}}", open);
    if (close == std::string::npos) break;
    const std::string inside = markdown.substr(open + 2, close - open - 2);
    std::string value;
    if (const size_t equals = inside.find('='); equals != std::string::npos) {
      const std::string caption = inside.substr(0, equals);
      value = inside.substr(equals + 1);
      if (caption.empty() && HoldsDigit(value)) {
        problems.push_back("\"" + value + "\" is a number quoted without the field it reads: write {{caption=" +
                           value + "}}");
      } else if (!shown(caption, value)) {
        problems.push_back("\"" + value + "\" is not shown" + (caption.empty() ? "" : " as \"" + caption + "\"") +
                           " in the windows it pictures");
      }
    } else if (const std::string* shownValue = values(inside)) {
      value = *shownValue;
    } else {
      problems.push_back("no value \"" + inside + "\"");
    }
    out += markdown.substr(from, open - from) + value;
    from = close + 2;
  }
  if (!problems.empty()) {
    error.clear();
    for (const std::string& p : problems) error += (error.empty() ? "" : "\n") + p;
    return false;
  }
  markdown = out + markdown.substr(from);
  return true;
}

bool WriteTutorialPdf(const std::string& source, const PictureLookup& pictures, const ValueLookup& values,
                      const QuoteCheck& shown, const std::string& pdfPath, std::string& error) {
  std::string markdown = source;
  if (!FillValues(markdown, values, shown, error)) return false;
  const TutorialOutline outline = ReadOutline(markdown);
  QTextDocument doc;
  QFont body(QString::fromLatin1(kBodyFamily));
  body.setPointSizeF(kBodyPoints);
  doc.setDefaultFont(body);
  doc.setMarkdown(Q(WithContents(markdown, outline)), QTextDocument::MarkdownDialectGitHub);

  // The pictures: each one named in the source must have been grabbed.
  for (const std::string& name : std::set<std::string>(outline.pictures.begin(), outline.pictures.end())) {
    const QImage* image = pictures(name);
    if (!image || image->isNull()) {
      error = "no picture \"" + name + "\"";
      return false;
    }
    doc.addResource(QTextDocument::ImageResource, QUrl(Q(name)), *image);
  }

  QTextCursor cursor(&doc);
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level > 0) {
      StyleHeading(cursor, block, level);
      continue;
    }
    // Text lines get air; a picture's line keeps the picture's height.
    bool picture = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) picture = picture || it.fragment().charFormat().isImageFormat();
    QTextBlockFormat bf = block.blockFormat();
    if (!picture) bf.setLineHeight(145, QTextBlockFormat::ProportionalHeight);
    if (!block.textList()) bf.setBottomMargin(picture ? 10 : 5);
    cursor.setPosition(block.position());
    cursor.setBlockFormat(bf);
    // Pictures are drawn at most kPictureWidthPx wide, keeping their proportions.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.charFormat().isImageFormat()) continue;
      QTextImageFormat image = fragment.charFormat().toImageFormat();
      const QImage* source = pictures(S(image.name()));
      if (!source) continue;
      const double w = std::min<double>(source->width(), kPictureWidthPx);
      image.setWidth(w);
      image.setHeight(w * source->height() / source->width());
      QTextCursor c(&doc);
      c.setPosition(fragment.position());
      c.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
      c.setCharFormat(image);
    }
  }
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) StyleTable(table);
  }

  // Laid out in memory, then written whole.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(300);
    writer.setTitle(Q(outline.title));
    writer.setCreator(QStringLiteral("Korvanaゼルヴァ８"));
    doc.print(&writer);
  }
  if (bytes.isEmpty() ||
      !WriteFileAtomic(pdfPath, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
    error = "cannot write " + pdfPath;
    return false;
  }
  return true;
}

}  // namespace zel::tutorials
