// The linkage model: everything the data file and the settings file carry
// and the window holds while the program runs. One record per program; the
// import, the files, the inputs and the run read and write it in place.
//
// Numbering starts at 1 in the drawing's world (slots, nodes, elements,
// drive rows); the containers here are 0-based and the accessors say which
// number they take.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zel::linkage {

inline constexpr int kLayerSlots = 24;      // 1..21 element layers, 22 trace, 23 velocity, 24 acceleration
inline constexpr int kElementSlots = 21;    // slot 1 the fixed element, 2..21 the moving links
inline constexpr int kMaxShapes = 3000;     // of each entity kind
inline constexpr int kMaxNodes = 200;
inline constexpr int kMaxElements = 21;
inline constexpr int kDriveRows = 500;
inline constexpr int kDrivePages = 50;
inline constexpr int kDriveRowsPerPage = 10;
// Two positions closer than this are one point.
inline constexpr double kPointTolerance = 0.0001;

// The most a colour part holds: its box cuts a larger number to it, and a
// file's is refused.
inline constexpr int kColourPartMost = 255;

struct ImportLayer {
  std::string Name;
  int R = 0, G = 0, B = 0;  // 0..kColourPartMost
  int MoveBaseNode = 0;  // slots 2..21: node carrying the layer's shapes in the run; 0 none
};

struct LineShape {
  std::string Layer;
  int LayerSlot = 0;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct PointShape {
  std::string Layer;
  int LayerSlot = 0;
  double X = 0, Y = 0;
  int Node = 0;  // node at the point's position, set by BuildLinkElements
};

struct ArcShape {
  std::string Layer;
  int LayerSlot = 0;
  double CX = 0, CY = 0;
  // Radius and angles come only from the import; the files keep the points.
  double Radius = 0, StartAngle = 0, EndAngle = 0;
  double SX = 0, SY = 0, EX = 0, EY = 0;
};

struct CircleShape {
  std::string Layer;
  int LayerSlot = 0;
  double CX = 0, CY = 0, Radius = 0;
};

struct LinkNode {
  double X = 0, Y = 0;
  int Trace = 0;  // 1: the node's path is drawn and reported
};

enum DriveKind : int { kDriveNone = 0, kDriveStretch = 1, kDriveRotate = 2 };
inline constexpr const char* kDriveKindNames[] = {"なし", "伸縮", "回転"};

struct DriveRow {
  int N1 = 0, N2 = 0;
  int Kind = kDriveNone;
  int StartStep = 0, EndStep = 0;
  double Amount = 0;  // per step
  bool operator==(const DriveRow&) const = default;
};

// Size, Left and Bottom of the imported drawing; carried by the files only.
struct ImportView {
  double Size = 0, Left = 0, Bottom = 0;
};

// The extents of the drawn shapes, widened by a run's moved shapes.
struct DrawExtents {
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

// The run and display settings as their controls hold them.
struct DisplaySettings {
  int DrawMode = 0;          // optDraw: 0 "仮表示", 1 "確定"
  int RunMode = 1;           // optJikko: 0 run to the last step, 1 by the set steps
  int ShowTrace = 1;         // chkDspTrace
  int ShowNodeNo = 1;        // chkNodeNo
  int ShowVelocity = 0;      // chkSokudo
  int ShowAcceleration = 0;  // chkKasoku
  int ShowDriveKind = 1;     // ChkDrv, settings file only
  std::string FontSize = "10";   // txtFontSize
  std::string Delay = "0";       // txtDeley
  std::string CalcStep = "1";    // txtClcStep
  std::string StepTime = "1";    // txtStepTime
};

struct LinkageModel {
  std::array<ImportLayer, kLayerSlots> Layers;  // index = slot − 1
  std::vector<LineShape> Lines;
  std::vector<PointShape> Points;
  std::vector<ArcShape> Arcs;
  std::vector<CircleShape> Circles;
  std::vector<LinkNode> Nodes;                  // index = node − 1
  std::array<int, kMaxElements> ReleaseNode{};  // index = element − 1; 0 none
  std::array<std::string, kDrivePages> DriveTitles;
  std::array<DriveRow, kDriveRows> Drives;
  DisplaySettings Display;
  std::string ShapeDxfFolder;  // with its trailing "/"
  std::string ShapeDxfName;
  ImportView View;

  ImportLayer& Layer(int slot) { return Layers[slot - 1]; }
  const ImportLayer& Layer(int slot) const { return Layers[slot - 1]; }
  int NodeCount() const { return static_cast<int>(Nodes.size()); }
};

// How the window labels row `index` (from 0) of its slot and element
// tables and of the import's layer dialog: "固定" for the fixed element,
// "1" to "20" for the moving links, then "軌跡", "速度", "加速度" for the
// output layers. A message about a row names it so.
std::string SlotLabel(int index);

// The default names and colours of the 24 slots: "LINK00", "LINK01" …
// "LINK20", "LINK_TR", "LINK_VL", "LINK_AC"; slots 1..21 cycle black, green,
// blue, cyan, yellow, magenta, red; trace black, velocity blue, acceleration
// red.
std::array<ImportLayer, kLayerSlots> DefaultLayers();

// A model with the default layers and settings and nothing imported.
LinkageModel DefaultLinkageModel();

// Names slot `slot` (1..24) `name`, as its box holds it. The shapes
// imported on the slot (its number, under its former name) take the name
// with it, so that the points still find their elements by it when the
// model is built again from a file.
void RenameLayer(LinkageModel& model, int slot, const std::string& name);

// Empties what a new drawing replaces: trace flags, the four shape lists,
// the nodes and the drive table. Layers, settings, folders and the release
// nodes stay.
void ClearModelData(LinkageModel& model);

}  // namespace zel::linkage
