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

// Whether `shown`, a caption's or a comment's text, holds `part` as a word
// or a number of its own. It is cut from Japanese text that runs on without
// spaces ("歯数" is in "またぎ歯数"): only ASCII letters and digits make a
// word, and a number may run into a unit; but not a part of a longer number
// ("1,2" is one value), nor a number without its sign.
bool HoldsPart(const std::string& shown, const std::string& part) {
  const QString text = Comparable(shown);
  const QString q = Comparable(part);
  if (q.isEmpty()) return false;
  const QChar first = q.front();
  const QChar last = q.back();
  for (qsizetype at = text.indexOf(q); at >= 0; at = text.indexOf(q, at + 1)) {
    const QChar before = at > 0 ? text[at - 1] : QChar();
    const qsizetype end = at + q.size();
    const QChar after = end < text.size() ? text[end] : QChar();
    const QChar afterNext = end + 1 < text.size() ? text[end + 1] : QChar();
    const QChar beforePrevious = at > 1 ? text[at - 2] : QChar();
    // A word or number runs on before the quote ...
    if (IsAsciiAlnum(first) && (IsAsciiAlnum(before) || before == QLatin1Char('.'))) continue;
    if (first.isDigit() && (before == QLatin1Char('-') || before == QLatin1Char('+'))) continue;
    if (first.isDigit() && before == QLatin1Char(',') && beforePrevious.isDigit()) continue;
    // ... or after it.
    const bool runsOn = after == QLatin1Char('.') || after == QLatin1Char(',');
    if (last.isDigit() && (after.isDigit() || (runsOn && afterNext.isDigit()))) continue;
    if (last.isLetter() && IsAsciiAlnum(last) && IsAsciiAlnum(after)) continue;
    return true;
  }
  return false;
}

// The sentences of a comment that says several, in the compatibility form
// and trimmed, each with its closing "．" or "。" and without it. (Cut
// before the compatibility form, which makes "．" a decimal point.)
QStringList CommentSentences(const std::string& shown) {
  const QString text = Q(shown).trimmed();
  const auto closes = [](QChar c) { return c == QChar(0xFF0E) || c == QChar(0x3002); };
  QStringList sentences;
  qsizetype from = 0;
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (!closes(text[at])) continue;
    sentences.append(text.mid(from, at + 1 - from));
    from = at + 1;
  }
  if (from < text.size()) sentences.append(text.mid(from));
  QStringList whole;
  if (sentences.size() < 2) return whole;
  for (const QString& sentence : sentences) {
    const QString open = closes(sentence.back()) ? sentence.chopped(1) : sentence;
    for (const QString& form : {sentence, open}) {
      const QString t = Comparable(S(form)).trimmed();
      if (!t.isEmpty() && !whole.contains(t)) whole.append(t);
    }
  }
  return whole;
}

// The texts a field shows whole, in the compatibility form and trimmed:
// its whole value; where it sets names or values side by side apart by a
// run of two or more blanks ("SWP-A  ピアノ線A種"), each of them; where it
// says several sentences (a comment), each sentence, with or without its
// closing "．" or "。". Nothing else that a field shows is whole: a part
// that a blank, a sign or a bracket ties to the rest ("JIS G 4314" of
// "JIS G 4314 (SUS302/304N1-WPB同等)", "1909.091" of
// "1909.091:-1090.909", "炭素鋼" of "炭素鋼・合金鋼", "ＨＴＤ" of
// "ＨＴＤ　５Ｍ"), nor a part of a word ("支" of "支持").
QStringList WholeTexts(const std::string& shown) {
  QStringList whole;
  const auto add = [&whole](const QString& text) {
    const QString t = text.trimmed();
    if (!t.isEmpty() && !whole.contains(t)) whole.append(t);
  };
  const QString text = Comparable(shown);
  add(text);
  static const QRegularExpression blanks(QStringLiteral("\\s{2,}"));
  for (const QString& side : text.trimmed().split(blanks)) add(side);
  for (const QString& sentence : CommentSentences(shown)) add(sentence);
  return whole;
}

}  // namespace

bool ShowsQuoted(const std::string& shown, const std::string& quoted) {
  const QString q = Comparable(quoted).trimmed();
  if (q.isEmpty()) return false;
  return WholeTexts(shown).contains(q);
}

namespace {

// How closely a caption names a text (lower is closer): a part of the
// caption matches the text's caption on its left (0 to 2), the one above it
// (3 to 5), the one beside it (6 to 8) or
// its neighbours' (9 to 11), as the whole of it, its start or another part.
// Every part must match; of captions joined by "&" the sum counts first,
// then the last one, then how few captions the text has of its own (the
// result under a heading before the one that also has a caption on its
// left); a text that is no field comes after every field.
constexpr int kNotNamed = -1;
constexpr int kOwnCaptions = 4;
constexpr int kLastPart = 16 * kOwnCaptions;
constexpr int kNotAField = 1 << 24;

// A caption less its unit in brackets and a closing ":" or "=".
QString Bare(const std::string& caption) {
  static const QRegularExpression unit(QStringLiteral("\\s*(\\([^()]*\\)\\s*|[:=]\\s*)+$"));
  const QString whole = Comparable(caption).trimmed();
  const QString bare = QString(whole).remove(unit);
  return bare.isEmpty() ? whole : bare;
}

int PartCloseness(const ShownText& t, const QString& part) {
  const QString wanted = Bare(S(part));
  const QString whole = Comparable(S(part)).trimmed();
  int best = kNotNamed;
  const auto consider = [&](const std::vector<std::string>& names, int kind) {
    for (const std::string& name : names) {
      const QString bare = Bare(name);
      const int c = bare == wanted || Comparable(name).trimmed() == whole ? 0
                    : !HoldsPart(name, S(part))                            ? kNotNamed
                    : bare.startsWith(wanted)                               ? 1
                                                                           : 2;
      if (c != kNotNamed && (best == kNotNamed || kind + c < best)) best = kind + c;
    }
  };
  consider(t.left, 0);
  consider(t.above, 3);
  consider(t.beside, 6);
  consider(t.neighbours, 9);
  return best;
}

// A text named by a caption, how closely, and what it shows for the quote.
struct Named {
  int closeness;
  const ShownText* text;
  std::string shown;
};

std::vector<Named> NamedTexts(const std::vector<ShownText>& texts, const QStringList& parts) {
  std::vector<Named> named;
  for (const ShownText& t : texts) {
    int closeness = t.field ? 0 : kNotAField;
    int last = kNotNamed;  // the last part's
    for (const QString& part : parts) {
      last = PartCloseness(t, part);
      closeness = last == kNotNamed || closeness == kNotNamed ? kNotNamed : closeness + kLastPart * kLastPart * last;
    }
    if (closeness != kNotNamed) {
      closeness += kOwnCaptions * last +
                   static_cast<int>(std::min<size_t>(t.left.size() + t.above.size(), kOwnCaptions - 1));
    }
    if (closeness != kNotNamed) named.push_back({closeness, &t, t.text});
    // The caption and the value in one text: "切下げの有無：有り". (Not in a
    // field's value, where "両側支持：両軸受に対称" is one name.)
    if (parts.size() != 1 || t.field) continue;
    const QString text = Comparable(t.text);
    const QString name = Comparable(S(parts.front())).trimmed();
    const qsizetype at = name.isEmpty() ? -1 : text.indexOf(name);
    if (at < 0) continue;
    const QString rest = text.mid(at + name.size()).trimmed();
    if (rest.size() > 1 && (rest.front() == QLatin1Char(':') || rest.front() == QLatin1Char('='))) {
      named.push_back({kNotAField, &t, S(rest.mid(1))});
    }
  }
  return named;
}

// A text for a message: itself and its own captions.
std::string Described(const ShownText& t) {
  std::string d = "\"" + S(Q(t.text).trimmed()) + "\"";
  for (const auto* names : {&t.left, &t.above}) {
    for (const std::string& c : *names) d += " <" + c + ">";
  }
  return d;
}

}  // namespace

QuoteFinding CheckQuote(const std::vector<PictureTexts>& pictures, const std::string& caption,
                        const std::string& quoted, const std::vector<std::string>& judging) {
  // The pictures the quote is judged by: those its caption names, else
  // those it is given, else all.
  QStringList parts = caption.empty() ? QStringList() : Q(caption).split(QLatin1Char('&'));
  std::vector<const PictureTexts*> judged;
  for (const QString& part : QStringList(parts)) {
    if (!part.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) continue;
    const auto named = std::find_if(pictures.begin(), pictures.end(), [&](const PictureTexts& p) { return Q(p.name) == part; });
    if (named == pictures.end()) return {QuoteVerdict::kNoPicture, S(part)};
    judged.push_back(&*named);
    parts.removeOne(part);
  }
  if (judged.empty()) {
    for (const PictureTexts& p : pictures) {
      if (judging.empty() || std::find(judging.begin(), judging.end(), p.name) != judging.end()) judged.push_back(&p);
    }
  }

  std::string judgedNames;
  for (const PictureTexts* p : judged) judgedNames += (judgedNames.empty() ? "" : ", ") + p->name;
  const QuoteFinding notShown{QuoteVerdict::kNotShown, judgedNames};

  if (parts.isEmpty()) {
    if (HoldsDigit(quoted)) return {QuoteVerdict::kNumberAlone, {}};
    // Shown by a text that is no field, or as a sentence of a comment; a
    // field's value, or a name of two side by side, is quoted through its
    // caption; any other part of a field's text is not quoted at all.
    const QString q = Comparable(quoted).trimmed();
    bool shown = false;
    std::string fieldPart;
    for (const PictureTexts* p : judged) {
      for (const ShownText& t : *p->texts) {
        // A caption and its value in one text ("材質：金属"): the value is a
        // field's text, the caption before it a caption's.
        std::string fieldText = t.text;
        if (!t.field) {
          const QString text = Comparable(t.text);
          const qsizetype colon = text.indexOf(QRegularExpression(QStringLiteral("[:=]")));
          const QString value = colon > 0 ? text.mid(colon + 1).trimmed() : QString();
          if (q.isEmpty() || value.isEmpty() || !value.contains(q)) {
            shown = shown || HoldsPart(t.text, quoted);
            continue;
          }
          fieldText = S(value);
        }
        if (q.isEmpty() || !Comparable(fieldText).contains(q)) continue;
        if (CommentSentences(fieldText).contains(q)) {
          shown = true;
        } else if (WholeTexts(fieldText).contains(q)) {
          return {QuoteVerdict::kFieldValue, p->name + ": " + Described(t)};
        } else if (fieldPart.empty()) {
          fieldPart = p->name + ": " + Described(t);
        }
      }
    }
    if (shown) return {QuoteVerdict::kShown, {}};
    if (!fieldPart.empty()) return {QuoteVerdict::kFieldPart, fieldPart};
    return notShown;
  }
  // In each picture the texts the caption names most closely; of all the
  // pictures, those that it names as closely as it names any.
  std::vector<std::pair<const PictureTexts*, std::vector<Named>>> closest;
  int best = kNotNamed;
  for (const PictureTexts* p : judged) {
    std::vector<Named> named = NamedTexts(*p->texts, parts);
    if (named.empty()) continue;
    const int c = std::min_element(named.begin(), named.end(), [](const Named& a, const Named& b) {
                    return a.closeness < b.closeness;
                  })->closeness;
    std::erase_if(named, [c](const Named& n) { return n.closeness != c; });
    if (best == kNotNamed || c < best) {
      best = c;
      closest.clear();
    }
    if (c == best) closest.emplace_back(p, std::move(named));
  }
  for (const auto& [picture, named] : closest) {
    if (named.size() < 2) continue;
    std::string detail = picture->name + ":";
    for (size_t i = 0; i < named.size() && i < 4; ++i) detail += (i ? ", " : " ") + Described(*named[i].text);
    if (named.size() > 4) detail += ", …";
    return {QuoteVerdict::kSeveralFields, detail};
  }
  // One picture showing the quote is not enough where another shows that
  // field otherwise: a window pictured in several states, or the tension and
  // the compression spring side by side, would let a value of the other
  // one stand.
  std::string shownIn;
  std::string otherwise;
  for (const auto& [picture, named] : closest) {
    std::string& list = ShowsQuoted(named.front().shown, quoted) ? shownIn : otherwise;
    list += (list.empty() ? "" : ", ") + picture->name + ": " + Described(*named.front().text);
  }
  if (shownIn.empty()) return notShown;
  if (!otherwise.empty()) return {QuoteVerdict::kPicturesDiffer, shownIn + "; " + otherwise};
  return {QuoteVerdict::kShown, {}};
}

namespace {

// The pictures that judge the quotes at each place of a source: for each
// "## " section from where it starts, the pictures it shows; a section that
// shows none goes on about the ones shown last before it; before any
// picture (the introduction), all the pictures of the source.
std::vector<std::pair<size_t, std::vector<std::string>>> PicturesOfSections(const std::string& markdown) {
  std::vector<std::pair<size_t, std::vector<std::string>>> sections{{0, {}}};
  size_t at = 0;
  bool fenced = false;
  while (at < markdown.size()) {
    const size_t end = std::min(markdown.find('\n', at), markdown.size());
    const std::string line = markdown.substr(at, end - at);
    if (line.rfind("```", 0) == 0) fenced = !fenced;
    if (!fenced && line.rfind("## ", 0) == 0) sections.push_back({at, {}});
    if (!fenced) {
      const std::vector<std::string> shown = ReadOutline(line).pictures;
      sections.back().second.insert(sections.back().second.end(), shown.begin(), shown.end());
    }
    at = end + 1;
  }
  const std::vector<std::string> all = ReadOutline(markdown).pictures;
  const std::vector<std::string>* last = &all;
  for (auto& [start, pictures] : sections) {
    if (pictures.empty()) {
      pictures = *last;
    } else {
      last = &pictures;
    }
  }
  return sections;
}

// A window's text put into the source as it stands: "*.0 か *.5" is not
// emphasis, nor "|" a table's cell.
std::string MarkdownLiteral(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (std::string_view("\\`*_[]<>|~&").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

bool FillValues(std::string& markdown, const ValueLookup& values, const QuoteCheck& shown, std::string& error) {
  std::string out;
  std::vector<std::string> problems;
  const auto sections = PicturesOfSections(markdown);
  size_t from = 0;
  for (size_t open = markdown.find("{{"); open != std::string::npos; open = markdown.find("{{", from)) {
    const size_t close = markdown.find("}}", open);
    if (close == std::string::npos) break;
    const std::string inside = markdown.substr(open + 2, close - open - 2);
    std::string value;
    if (const size_t equals = inside.find('='); equals != std::string::npos) {
      const std::string caption = inside.substr(0, equals);
      value = inside.substr(equals + 1);
      const auto section = std::prev(std::upper_bound(sections.begin(), sections.end(), open,
                                                      [](size_t at, const auto& s) { return at < s.first; }));
      const QuoteFinding found = shown(caption, value, section->second);
      const std::string quote = "{{" + inside + "}}: ";
      switch (found.verdict) {
        case QuoteVerdict::kShown:
          break;
        case QuoteVerdict::kNotShown:
          problems.push_back(quote + "\"" + value + "\" is not shown" + (caption.empty() ? "" : " as \"" + caption + "\"") +
                             " in the pictures it is judged by (" + found.detail + ")");
          break;
        case QuoteVerdict::kSeveralFields:
          problems.push_back(quote + "\"" + caption + "\" names more than one field (" + found.detail +
                             "): write a closer caption, the field's own or joined by \"&\"");
          break;
        case QuoteVerdict::kPicturesDiffer:
          problems.push_back(quote + "\"" + caption + "\" names fields that show different texts in the pictures (" +
                             found.detail + "): write a closer caption, or the picture's name joined by \"&\"");
          break;
        case QuoteVerdict::kNoPicture:
          problems.push_back(quote + "\"" + found.detail + "\" is no picture of this source");
          break;
        case QuoteVerdict::kFieldValue:
          problems.push_back(quote + "\"" + value + "\" is the value of a field (" + found.detail +
                             "): write {{caption=" + value + "}} with its caption");
          break;
        case QuoteVerdict::kFieldPart:
          problems.push_back(quote + "\"" + value + "\" is a part of the text of a field (" + found.detail +
                             "): quote the field's whole text with its caption");
          break;
        case QuoteVerdict::kNumberAlone:
          problems.push_back(quote + "\"" + value + "\" is a number quoted without the field it reads: write {{caption=" +
                             value + "}}");
          break;
      }
    } else if (const std::string* shownValue = values(inside)) {
      value = *shownValue;
    } else {
      problems.push_back("no value \"" + inside + "\"");
    }
    out += markdown.substr(from, open - from) + MarkdownLiteral(value);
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
