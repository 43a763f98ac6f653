// The shaft picture Pic1 of the shaft window: the drawing of the shaft with
// its supports and loads and, after a calculation, the deflection, moment and
// shear diagrams; pan, zoom, the view history and the wheel zoom; picking
// and editing nodes with the mouse.
//
// The window owns one ShaftPicture over its picture box's canvas, forwards
// the picture box's mouse events and its own handlers named here, and
// implements ShaftPictureHost.
#pragma once

#include <array>
#include <string>

#include "common/canvas.h"
#include "common/ui/wheel_hook.h"
#include "shaft/picture/shaft_picture_host.h"

namespace zel {

// Picture mouse modes (ImgMode).
enum ShaftImgMode : int { kImgNone = 0, kImgPan = 1, kImgZoom = 2 };
// Node editing options (NodeEditMode, the index of OptNodeImg).
enum ShaftNodeEditMode : int { kNodeEditOff = 0, kNodeEditMove = 1, kNodeEditAdd = 2, kNodeEditDelete = 3 };

inline constexpr int kViewHistorySize = 11;

// FormatFixed(x, 3) without its leading blank: the position text of a node
// placed with the mouse ("130.0", "-12.345").
std::string FormatFixedTrimmed(double x);

class ShaftPicture : public WheelZoomTarget {
 public:
  ShaftPicture(ShaftPictureHost& host, Canvas& pic);

  // ---- view state ----
  double ViewPanX = 0;   // in half view widths; 0 = centred on the shaft
  double ViewPanY = 0;   // the shaft picture never moves vertically
  double ViewScale = 1;  // 1 = whole shaft; larger = zoomed out
  double ViewUnit = 1;   // shaft length / 100, from the last drawing
  double DragStartX = 0, DragStartY = 0;
  int ImgMode = kImgNone;
  int ZoomClickMode = 0;  // 0 real-time, 1 click
  std::array<double, kViewHistorySize> PanHistory{};
  std::array<double, kViewHistorySize> ScaleHistory{};  // 0 = empty place
  // -1 after the mouse moved over the picture, 0 after it moved over the
  // window's own background (the window's Form_MouseMove sets it).
  int MouseOverPic = 0;

  // ---- values of the last drawing ----
  double ViewXMin = 0, ViewXMax = 0, ViewYTop = 0, ViewYBottom = 0;
  double ShaftXMin = 0, ShaftXMax = 0;
  double PickTolerance = 0;  // mm
  double DiaOutMax = 0;      // largest outer diameter (mm)

  // ---- node editing ----
  int NodeEditMode = kNodeEditOff;
  int NodeDragging = 0;
  int NodeInsertAt = 0;

  // Paints the whole picture from the model, the view and the settings.
  void DrawShaftImage();

  // View history and the view buttons.
  void PushZoomHistory();
  void BtnZMBak_Click();
  void BtnZMClr_Click();
  void BtnZMMode_Click();
  void OptImgMode_Click(int index);

  // Mouse events of the picture box (button codes 1 left, 2 right, 4
  // middle; x and y in picture coordinates).
  void Pic1_MouseDown(int button, int shift, double x, double y);
  void Pic1_MouseMove(int button, int shift, double x, double y);
  void Pic1_MouseUp(int button, int shift, double x, double y);

  // Wheel zoom; acts only while MouseOverPic is set.
  void vbWheelzoomup() override;
  void vbWheelzoomdown() override;

  // The snapped position of x by the work-assist snap setting.
  double Snap(double x);

 private:
  void DrawResults(double s, double u);
  void NodeEditPress(int button, double x);
  void SelectionPress(double x);
  bool StrictlyNearest(int i, double x) const;
  void AddNodeAt(double x);
  void DeleteNodeAt(double x);

  ShaftPictureHost& host_;
  Canvas& pic_;
};

}  // namespace zel
