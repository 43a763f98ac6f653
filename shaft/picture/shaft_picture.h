// The shaft picture Pic1 of the shaft window: the drawing of the shaft with
// its supports and loads and, after a calculation, the deflection, moment and
// shear diagrams; pan, zoom, the view history and the wheel zoom; picking
// and editing nodes with the mouse.
//
// The window owns one ShaftPicture over its picture box's canvas, forwards
// the picture box's mouse events and its own handlers named here, and
// implements ShaftPictureHost. The view state, the history and the view
// buttons are the frame's ViewController; the shaft's own rules (the view
// moves only along the shaft, with steps of its own, and node editing comes
// first) override its mouse and wheel handlers.
#pragma once

#include <string>

#include "common/canvas.h"
#include "common/ui/wheel_hook.h"
#include "frame/view_controller.h"
#include "shaft/picture/shaft_picture_host.h"

namespace zel {

// Node editing options (NodeEditMode, the index of OptNodeImg).
enum ShaftNodeEditMode : int { kNodeEditOff = 0, kNodeEditMove = 1, kNodeEditAdd = 2, kNodeEditDelete = 3 };

// FormatFixed(x, 3) without its leading blank: the position text of a node
// placed with the mouse ("130.0", "-12.345").
std::string FormatFixedTrimmed(double x);

// ViewHost comes first among the bases: the controller keeps a reference to
// it from its construction on.
class ShaftPicture : private ViewHost, public ViewController, public WheelZoomTarget {
 public:
  ShaftPicture(ShaftPictureHost& host, Canvas& pic);

  // ---- values of the last drawing besides the view's ----
  double ShaftXMin = 0, ShaftXMax = 0;
  double PickTolerance = 0;  // mm
  double DiaOutMax = 0;      // largest outer diameter (mm)

  // ---- node editing ----
  int NodeEditMode = kNodeEditOff;
  int NodeDragging = 0;
  int NodeInsertAt = 0;

  // Paints the whole picture from the model, the view and the settings.
  void DrawShaftImage();

  // The mode button leaves the focus where it is; choosing pan or zoom ends
  // node editing.
  void BtnZMMode_Click() override;
  void OptImgMode_Click(int index) override;

  // Mouse events of the picture box (button codes 1 left, 2 right, 4
  // middle; x and y in picture coordinates).
  void Pic1_MouseDown(int button, int shift, double x, double y) override;
  void Pic1_MouseMove(int button, int shift, double x, double y) override;
  void Pic1_MouseUp(int button, int shift, double x, double y) override;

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

  // ---- ViewHost: the view reaches the window and the picture box ----
  void RedrawView() override { DrawShaftImage(); }
  void SetZoomBackButton(bool enabled) override { host_.SetZoomBackButton(enabled); }
  void SetZoomModeCaption(const std::string& caption) override {
    host_.SetZoomModeCaption(caption);
  }
  void ReleaseImgModeButtons() override { host_.ReleaseImgModeButtons(); }
  void FocusPicture() override { pic_.SetFocus(); }
  void SetPicturePointer(PicturePointer pointer) override { pic_.SetPointer(pointer); }
  void DrawGuide(const DragGuide& guide) override;
  void ClearGuide() override;

  ShaftPictureHost& host_;
  Canvas& pic_;
};

}  // namespace zel
