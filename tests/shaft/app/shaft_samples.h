// The sample shafts shipped in data/Sample/, as a designer enters them in
// the shaft window: nodes with their supports and loads, the diameters of
// each element, the material, and the report's title and comment. The tool
// make_shaft_samples types them into the window and saves them with its own
// save command; the sample test opens the shipped files and calculates them.
#pragma once

#include <string>
#include <vector>

namespace zel::testing_app {

struct SampleNode {
  double x = 0;
  const char* support = "自由";
  double loadF = 0;  // N
  double loadT = 0;  // N·mm
};

struct SampleElement {
  double diaOut = 0;  // mm
  double diaIn = 0;   // mm
};

struct ShaftSample {
  std::string file;  // in Sample/
  const char* material;
  std::vector<SampleNode> nodes;
  std::vector<SampleElement> elements;  // element i from node i to node i + 1
  const char* title;
  const char* comment;
  const char* weight = "";  // the shaft's mass as the result shows it (kg)
};

inline const std::vector<ShaftSample>& ShaftSamples() {
  static const std::vector<ShaftSample> samples = {
      {"歯車軸_二点支持.Z8JK",
       "炭素鋼 S45C 焼入焼戻し",
       {{0, "支持"}, {80, "自由", 3000, 150000}, {220, "支持"}, {280, "自由", 0, -150000}},
       {{40}, {40}, {35}},
       "歯車軸（二点支持）",
       "軸受2か所で支えた軸。歯車（X=80）の荷重 3000 N とトルク 150 N・m を受け、"
       "軸端の継手（X=280）からトルクを取り出す。",
       " 2.623367"},
      {"段付き中空軸.Z8JK",
       "クロムモリブデン鋼 SCM440",
       {{0}, {30, "支持"}, {70}, {130, "自由", 8000}, {190}, {230, "支持"}, {260}},
       {{40, 20}, {45, 20}, {55, 20}, {55, 20}, {45, 20}, {40, 20}},
       "段付き中空軸",
       "内径20 mm の貫通穴をもつ段付き軸。軸受間の中央（X=130）に 8000 N の荷重を受ける。",
       " 3.187499"},
      {"片持ち軸.Z8JK",
       "一般構造用鋼",
       {{0, "自由", 1500}, {100}, {200, "固定"}},
       {{30}, {40}},
       "片持ち軸",
       "右端（X=200）を固定した片持ちの段付き軸。先端に 1500 N の荷重を受ける。",
       " 1.541344"},
  };
  return samples;
}

}  // namespace zel::testing_app
