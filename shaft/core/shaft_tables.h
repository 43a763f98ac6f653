// What the shaft window shows of a calculation: the texts of the node result
// table GridRes and the element result table GridTrq, the result labels
// beside them, and the safety evaluation.
#pragma once

#include <string>
#include <vector>

#include "shaft/core/shaft_calc.h"
#include "shaft/core/shaft_model.h"

namespace zel {

// Cell texts, [row][column]; row 0 is the heading row.
using ShaftGrid = std::vector<std::vector<std::string>>;

inline constexpr int kGridResColumns = 10;
inline constexpr int kGridTrqColumns = 12;

// Captions of the result labels; each is empty when there is nothing to show.
struct ShaftResultLabels {
  std::string LblYMax, LblYMaxPos;          // largest deflection and its X
  std::string LblMMax, LblMMaxPos;          // largest bending moment
  std::string LblMOMax, LblMOMaxPos;        // largest bending stress
  std::string LblMSafeMin, LblMSafeMinPos;  // smallest bending safety factor
  std::string LblSTSafeMin, LblSTSafeMinPos;  // smallest equivalent torsional one
  std::string LblSMSafeMin, LblSMSafeMinPos;  // smallest equivalent bending one
  std::string LblJuryo;                     // total weight (kg)
};

// The labels of a valid result (the picture shows them with the diagrams).
ShaftResultLabels CalcResultLabels(const ShaftModel& model, const ShaftResults& results);

enum class EvalPicture { None, Good, Caution, Ng };
enum class EvalBackground { White, Caution, Danger };

// Which of Img_GOOD, Img_CAUTION, Img_NG is shown (None: all hidden), the
// caption of LblSafeCom and its background.
struct ShaftEvaluation {
  EvalPicture Picture = EvalPicture::None;
  std::string Comment;
  EvalBackground Background = EvalBackground::White;
  bool ImgGoodVisible() const { return Picture == EvalPicture::Good; }
};

// Rates the shaft by the captions of LblSTSafeMin and LblSMSafeMin. A shaft
// with no stressed element has empty captions: it is shown as unstressed
// (the good picture and a comment saying that no stress arises).
ShaftEvaluation EvaluateShaftSafety(const std::string& stSafeMin, const std::string& smSafeMin);

struct ShaftResultTables {
  ShaftGrid GridRes;
  ShaftGrid GridTrq;
  ShaftEvaluation Evaluation;
};

// Fills both tables and ElemTwist from a successful calculation, then the
// evaluation from the labels. txtYoko is the text of the shear modulus box.
void ShowShaftResults(ShaftModel& model, const ShaftResults& results, const std::string& txtYoko,
                      const ShaftResultLabels& labels, ShaftResultTables& tables);

}  // namespace zel
