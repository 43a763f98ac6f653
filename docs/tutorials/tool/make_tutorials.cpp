// Makes the tutorials that the launcher and the calculators' menus open:
// grabs the programs' windows on the shipped samples, lays every Markdown
// source of the tutorial folder out as a PDF with those pictures, and writes
// the start page that links them. Every text a source quotes from the
// windows is taken from them or must be shown in a window it pictures.
//
//   make_tutorials <sources/> <tut_html/> [<pictures/>]
//
// Writes <tut_html/>pdf/<name>.pdf for each <sources/>zel8_tut_*.md and
// <tut_html/>tut_top.htm; the grabbed pictures also go to <pictures/> as PNG
// files, to be looked at, each with the texts it shows ("<name>.png.txt"). Ends with 1 when a picture or a document could not
// be made as its source says, or a source quotes what its windows no longer
// show.
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "common/files.h"
#include "common/html_output.h"
#include "common/output_files.h"
#include "common/textio.h"
#include "docs/tutorials/tool/tutorial_pdf.h"
#include "docs/tutorials/tool/tutorial_scenes.h"
#include "platform/qt_app.h"

using namespace zel;
using namespace zel::tutorials;
namespace fs = std::filesystem;

namespace {

// The documents in the order of the start page, with the programs each one
// serves.
struct PageEntry {
  const char* name;
  const char* programs;
};
constexpr PageEntry kPage[] = {
    {"zel8_tut_common", "すべてのプログラム（ランチャー、作業フォルダ、計算書、ファイル出力）"},
    {"zel8_tut_jiku", "軸の応力"},
    {"zel8_tut_bane", "圧縮コイルばね、引張コイルばね、ねじりコイルばね"},
    {"zel8_tut_cam", "直動カム、揺動カム（ラジアン形、タンジェント形、サイン形、リンク形）、自由カム曲線"},
    {"zel8_tut_link", "リンク機構"},
    {"zel8_tut_gear", "平歯車"},
    {"zel8_tut_chain", "ローラーチェーン"},
    {"zel8_tut_belt", "ベルト長さ"},
    {"zel8_tut_gd2", "GD²"},
    {"zel8_tut_pw", "軸動力"},
    {"zel8_tut_hameai", "はめあい公差"},
    {"zel8_tut_neji", "ねじの締付け"},
    {"zel8_tut_bearing", "軸受寿命"},
};

bool WriteStartPage(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& titles) {
  std::string html =
      "<!DOCTYPE html>\r\n<html lang=\"ja\">\r\n<head>\r\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">\r\n"
      "<title>Korvanaゼルヴァ８ チュートリアル</title>\r\n"
      "<style>\r\nbody{font-family:\"IPAPGothic\",sans-serif;margin:2em;color:#222}\r\n"
      "h1{color:#1f3a68}table{border-collapse:collapse}\r\n"
      "td,th{border:1px solid #9aa8bc;padding:.4em .8em;text-align:left}th{background:#e4eaf3}\r\n</style>\r\n"
      "</head>\r\n<body>\r\n<h1>Korvanaゼルヴァ８ チュートリアル</h1>\r\n"
      "<p>はじめての方は「共通操作」から読んでください。各計算プログラムの手引きは、同梱のサンプル"
      "データを使って設計を一通り進める例です。各プログラムのメニュー「個別チュートリアル」と"
      "「共通操作」からも同じ文書が開きます。</p>\r\n"
      "<table>\r\n<tr><th>文書</th><th>対象のプログラム</th></tr>\r\n";
  for (const auto& [name, title] : titles) {
    const PageEntry* entry =
        std::find_if(std::begin(kPage), std::end(kPage), [&](const PageEntry& e) { return name == e.name; });
    const std::string programs = entry != std::end(kPage) ? entry->programs : "";
    html += "<tr><td><a href=\"pdf/" + name + ".pdf\">" + HtmlEscape(title) + "</a></td><td>" + HtmlEscape(programs) +
            "</td></tr>\r\n";
  }
  html += "</table>\r\n<p>PDFはお使いのPDF閲覧ソフトで開きます。</p>\r\n</body>\r\n</html>\r\n";
  // A character CP932 cannot hold (such as "²") stands as its character
  // reference.
  return WriteFileAtomic(folder + "tut_top.htm", Utf8ToCp932WithReferences(html));
}

// The sources in the start page's order, then any other in name order.
std::vector<std::string> Sources(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string file = entry.path().filename().string();
    if (file.rfind("zel8_tut_", 0) == 0 && entry.path().extension() == ".md") names.push_back(entry.path().stem().string());
  }
  auto rank = [](const std::string& n) {
    for (size_t i = 0; i < std::size(kPage); ++i) {
      if (n == kPage[i].name) return i;
    }
    return std::size(kPage);
  };
  std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    return rank(a) != rank(b) ? rank(a) < rank(b) : a < b;
  });
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InitApplication(app);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <sources/> <tut_html/> [<pictures/>]\n", argv[0]);
    return 2;
  }
  const std::string sources = WithSlash(argv[1]);
  const std::string out = WithSlash(argv[2]);
  const std::string pictures = argc > 3 ? WithSlash(argv[3]) : "";
  fs::create_directories(out + "pdf");
  if (!pictures.empty()) {
    // Only this run's pictures stay there.
    fs::create_directories(pictures);
    for (const auto& entry : fs::directory_iterator(pictures)) {
      const std::string file = entry.path().filename().string();
      if (file.ends_with(".png") || file.ends_with(".png.txt")) fs::remove(entry.path());
    }
  }

  Album album(pictures);
  TakePictures(album);
  int failures = 0;
  for (const std::string& why : album.failures) {
    std::fprintf(stderr, "make_tutorials: %s\n", why.c_str());
    ++failures;
  }

  std::vector<std::pair<std::string, std::string>> titles;
  for (const std::string& name : Sources(sources)) {
    const auto markdown = ReadFileBytes(sources + name + ".md");
    std::string error = "cannot read";
    std::vector<PictureTexts> pictured;
    for (const std::string& p : markdown ? ReadOutline(*markdown).pictures : std::vector<std::string>()) {
      const std::vector<ShownText>* texts = album.Texts(p);
      const bool again = std::any_of(pictured.begin(), pictured.end(), [&](const PictureTexts& t) { return t.name == p; });
      if (texts && !again) pictured.push_back({p, texts});
    }
    const auto shown = [&](const std::string& caption, const std::string& quoted,
                           const std::vector<std::string>& judging) {
      return CheckQuote(pictured, caption, quoted, judging);
    };
    if (!markdown ||
        !WriteTutorialPdf(
            *markdown, [&](const std::string& n) { return album.Find(n); },
            [&](const std::string& key) { return album.Value(key); }, shown, out + "pdf/" + name + ".pdf", error)) {
      std::istringstream lines(error);
      for (std::string line; std::getline(lines, line);) {
        std::fprintf(stderr, "make_tutorials: %s.md: %s\n", name.c_str(), line.c_str());
      }
      ++failures;
      continue;
    }
    titles.emplace_back(name, ReadOutline(*markdown).title);
  }
  if (!WriteStartPage(out, titles)) {
    std::fprintf(stderr, "make_tutorials: cannot write %stut_top.htm\n", out.c_str());
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
