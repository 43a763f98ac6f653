#include "common/input_assist.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/control_code.h"
#include "common/format.h"
#include "common/textio.h"
#include "common/units.h"
#include "platform/platform.h"

namespace zel {

namespace {

bool IsOperatorKey(int key) { return key == '+' || key == '-' || key == '*' || key == '/'; }

bool HasAnyOperator(std::string_view s) { return s.find_first_of("*+-/") != std::string_view::npos; }

bool Contains(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

// A "-" after the first character: a minus operator, not a sign.
bool HasMinusOperator(std::string_view s, size_t secondChar) {
  return secondChar < s.size() && s.find('-', secondChar) != std::string_view::npos;
}

// Byte offset of the second character (the size when there is none).
size_t SecondChar(std::string_view s) {
  size_t i = s.empty() ? 0 : 1;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

ArithmeticKey Pass(int key) {
  ArithmeticKey result;
  result.key = key;
  return result;
}

ArithmeticKey Replace(std::string text, bool caretToEnd) {
  ArithmeticKey result;
  result.text = std::move(text);
  result.caretToEnd = caretToEnd;
  return result;
}

void BeepOnce() {
  if (Platform* p = CurrentPlatform()) p->Beep();
}

}  // namespace

// The operator's place is counted in characters, as the box shows them, so a
// pasted text with Japanese characters splits between characters.
std::optional<OperatorSplit> SplitAtOperator(std::string_view s) {
  std::vector<size_t> starts;  // byte offset of each character
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  // 1-based character position of the character at byte `b`.
  auto charPos = [&](size_t b) {
    return static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), b) - starts.begin());
  };
  const size_t second = SecondChar(s);
  size_t p = 0;
  if (size_t b = s.find('*'); b != std::string_view::npos) {
    p = charPos(b);
  } else if (b = s.find('+'); b != std::string_view::npos) {
    p = charPos(b);
  } else if (b = second < s.size() ? s.find('-', second) : std::string_view::npos; b != std::string_view::npos) {
    p = charPos(b) - 1;  // counted from the second character
  } else if (b = s.find('/'); b != std::string_view::npos) {
    p = charPos(b);
  }
  if (p == 0) return std::nullopt;
  if (HasMinusOperator(s, second)) ++p;  // now counted from the first character
  const size_t cut = p < starts.size() ? starts[p] : s.size();
  return OperatorSplit{std::string(s.substr(0, cut)), std::string(s.substr(cut))};
}

namespace {

// Enter with an operator in the box: the new text and the working value.
std::string Evaluate(const std::string& s, const OperatorSplit& split, double& assistValue, int minusOK,
                     int roundIndex) {
  if (split.right.empty() || HasAnyOperator(split.right)) {
    assistValue = Val(split.left);
    return split.left;
  }
  const double a = Val(split.left);
  const double b = Val(split.right);
  double v = 0.0;
  if (Contains(s, '*')) v = a * b;
  if (Contains(s, '+')) v = a + b;
  if (HasMinusOperator(s, SecondChar(s))) v = a - b;
  if (Contains(s, '/')) v = a / b;
  if (!std::isfinite(v)) {
    // A division by zero or an overflow is refused like a refused negative
    // result, and said with a beep.
    BeepOnce();
    assistValue = Val(split.left);
    return split.left;
  }
  if (v >= 0 || minusOK != 0) {
    std::string text = RoundedText(v, roundIndex);
    assistValue = v;
    return text;
  }
  assistValue = Val(split.left);
  return split.left;
}

}  // namespace

std::optional<std::string> EvaluatePending(const std::string& text, double& assistValue, int minusOK,
                                           int roundIndex) {
  const auto split = SplitAtOperator(text);
  if (!split) return std::nullopt;
  return Evaluate(text, *split, assistValue, minusOK, roundIndex);
}

ArithmeticKey ArithmeticEntry(int key, const std::string& s, double& assistValue, int minusOK,
                              int roundIndex, double& keyLimit) {
  if (key == kKeyCtrlC) {
    platform().SetClipboardText(s);
    return {};
  }
  if (key == kKeyCtrlV) {
    // The pasted text replaces the box's text when these rules take every
    // character of it typed into the empty box; otherwise nothing changes
    // (the refused key beeps). A line end inside evaluates nothing: it
    // refuses the paste. Nothing to paste (blanks, an empty clipboard) keeps
    // the box as it was too.
    const std::string whole = PastedText();
    const std::string_view trimmed = TrimPastedText(whole);
    if (trimmed.empty()) {
      BeepOnce();
      return {};
    }
    std::string pasted;
    for (const char c : trimmed) {
      if (IsControlByte(c)) return {};
      const int typed = static_cast<unsigned char>(c);
      const ArithmeticKey k = ArithmeticEntry(typed, pasted, assistValue, minusOK, roundIndex, keyLimit);
      if (k.key != typed || k.text) return {};
      pasted.push_back(c);
    }
    return Replace(pasted, false);
  }
  const auto split = SplitAtOperator(s);
  if (!split) {
    if (IsOperatorKey(key)) return Pass(key);
    if (minusOK == -1) {
      const std::string unsigned_ = !s.empty() && s[0] == '-' ? s.substr(1) : s;
      return Pass(FilterNumericKey(key, 3, unsigned_, keyLimit));
    }
    return Pass(FilterNumericKey(key, 2, s, keyLimit));
  }
  if (IsOperatorKey(key)) return {};  // one operator only
  if (key == kKeyEnter) return Replace(Evaluate(s, *split, assistValue, minusOK, roundIndex), true);
  return Pass(FilterNumericKey(key, minusOK == -1 ? 3 : 2, split->right, keyLimit));
}

std::string GeneralText(double value) { return NumberText(value); }

std::string AssistTitle(const std::string& label, double value, int minusOK) {
  std::string title = label + " 入力アシスタント" + " (元の値=" + NumberStr(value) + " )";
  if (minusOK == 0) title += "　マイナス不可";
  return title;
}

std::optional<std::string> StepValueText(std::string_view boxText, int index, bool up) {
  const double step = 1000.0 / std::pow(10.0, index);
  const double v = Val(boxText) + (up ? step : -step);
  if (!std::isfinite(v)) return std::nullopt;
  return GeneralText(v);
}

std::string RoundedText(double& value, int roundIndex) {
  if (!std::isfinite(value)) value = 0.0;
  int decimals = roundIndex + 1;
  return FormatTrim(value, decimals);
}

std::optional<double> TorqueFromPower(std::string_view powerText, std::string_view speedText,
                                      std::string_view unitCaption) {
  const double p = Val(powerText);
  const double n = Val(speedText);
  if (n == 0) return std::nullopt;
  double t = p * 1000 * 60 / 2 / 3.14159265 / n * 1000;
  if (unitCaption.find("kgf") != std::string_view::npos) t = ConvertForceValue(t, true);
  if (!std::isfinite(t)) return std::nullopt;
  return t;
}

double CancellingTorque(std::span<const double> loadT, int nodeCount, int editedNode) {
  double sum = 0.0;
  const int last = std::min(nodeCount, static_cast<int>(loadT.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    if (i != editedNode) sum += loadT[static_cast<size_t>(i)];
  }
  return std::floor(-sum * 1e8 + 0.5) / 1e8;
}

std::string HandOverToAssistant(InputAssistState& st, const AssistHandOver& handOver) {
  st.SunLabel = handOver.label;
  st.SunValue = handOver.value;
  st.SunMinusOK = handOver.minusOK;
  return GeneralText(st.SunValue);
}

std::optional<std::string> AssistedBoxText(const InputAssistState& st, AssistantKind kind) {
  if (st.SunLabel.empty()) return std::nullopt;
  if (kind == AssistantKind::Torque && st.SunLabel != "OK") return GeneralText(st.SunCancelTorque);
  return GeneralText(st.SunValue);
}

}  // namespace zel
