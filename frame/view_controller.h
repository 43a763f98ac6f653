// The view of a calculator's zoomable picture: pan and zoom with the mouse in
// the pan mode "移動" and the zoom mode "拡縮", each live while dragging
// ("ﾘｱﾙﾀｲﾑ") or applied on release ("ｸﾘｯｸ"); panning with the middle button in
// every mode; the wheel zoom about the pointer; the previous view "前画面"
// from a history of eleven views and the whole picture "全表示".
//
// The controller holds the view state and applies the rules every calculator
// with such a picture shares. The window reaches it through the handlers
// below and shows what the controller asks for through ViewHost; its redraw
// turns the state into the picture's coordinate window and reports the
// values of that drawing back (ViewUnit, ViewHalf, ViewXMin … ViewYBottom).
//
// A picture whose rules differ in places (the shaft's moves only along the
// shaft) derives from the controller, overrides the handlers that differ and
// builds them from the protected pieces, so that what it shares stays here.
#pragma once

#include <array>
#include <string>

#include "common/canvas.h"

namespace zel {

// Mouse modes of the picture (ImgMode), chosen with the options OptImgMode(0)
// "移動" and OptImgMode(1) "拡縮".
enum ViewMouseMode : int { kImgNone = 0, kImgPan = 1, kImgZoom = 2 };

// Button codes of the picture's mouse handlers, compared as a whole value (a
// combination of buttons matches none of them).
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

inline constexpr int kViewHistorySize = 11;
// The smallest scale the real-time zoom and the wheel's zoom-in leave.
inline constexpr double kMinViewScale = 0.01;
// Captions of the mode button BtnZMMode: the mode in force.
inline constexpr const char* kZoomRealTimeCaption = "ﾘｱﾙﾀｲﾑ";
inline constexpr const char* kZoomClickCaption = "ｸﾘｯｸ";

// One earlier view; a scale of 0 marks an empty place.
struct ViewHistoryEntry {
  double PanX = 0;
  double PanY = 0;
  double Scale = 0;
};

// The guide of the click mode while the left button is held: a line from the
// press point (pan mode) or the rectangle with these corners (zoom mode).
struct DragGuide {
  bool Rectangle = false;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Draws a guide with the current overlay state of `pic`: pen width 1 in
// RGB(200, 200, 0), the line or the rectangle's four sides.
void DrawDragGuideLines(Canvas& pic, const DragGuide& guide);
// A drag's guide over the finished drawing: the picture refreshed, further
// drawing kept off its kept image, the guide drawn. HideDragGuide takes it
// away again and keeps drawing once more.
void ShowDragGuide(Canvas& pic, const DragGuide& guide);
void HideDragGuide(Canvas& pic);

// What the controller needs of the window.
class ViewHost {
 public:
  virtual ~ViewHost() = default;
  // The picture's redraw procedure (DrawShaftImage, SwitchSpringView).
  virtual void RedrawView() = 0;
  // BtnZMBak: enabled with its normal picture (PicZoomP), or disabled with
  // its greyed one (PicZoomPX).
  virtual void SetZoomBackButton(bool enabled) = 0;
  // BtnZMMode's caption.
  virtual void SetZoomModeCaption(const std::string& caption) = 0;
  // Both OptImgMode options released.
  virtual void ReleaseImgModeButtons() = 0;
  // The picture takes the focus (when it is visible).
  virtual void FocusPicture() = 0;
  // The picture's mouse pointer.
  virtual void SetPicturePointer(PicturePointer pointer) = 0;
  // A click-mode drag: the picture refreshed (the guide drawn before is
  // gone), its persistent drawing switched off and `guide` drawn on the
  // temporary layer (DrawDragGuideLines).
  virtual void DrawGuide(const DragGuide& guide) = 0;
  // A release: the picture refreshed and its persistent drawing switched on.
  virtual void ClearGuide() = 0;
};

class ViewController {
 public:
  explicit ViewController(ViewHost& window) : window_(window) {}
  virtual ~ViewController() = default;
  ViewController(const ViewController&) = delete;
  ViewController& operator=(const ViewController&) = delete;

  // ---- view state ----
  double ViewPanX = 0;   // pan of the view centre, in units of ViewHalf
  double ViewPanY = 0;
  double ViewScale = 1;  // 1 = the whole picture; larger shows more
  // The press point of a drag, (0, 0) when none is held; while no mouse mode
  // is chosen the last pointer position, about which the wheel zooms.
  double DragStartX = 0, DragStartY = 0;
  int ImgMode = kImgNone;
  int ZoomClickMode = 0;  // 0 real time, 1 click
  // Earlier views, entry 0 the newest.
  std::array<ViewHistoryEntry, kViewHistorySize> ViewHistory{};
  // -1 after the pointer moved over the picture; the window sets 0 when it
  // moves over the window's own background or a frame beside the picture.
  // The wheel zooms only while it is not 0.
  int MouseOverPic = 0;

  // ---- values of the last drawing, set by the window's redraw ----
  double ViewHalf = 0;  // the release's pan divisor; 0 before the first drawing
  double ViewUnit = 0;  // the divisor of the live steps and the wheel (ViewHalf / 100)
  // The coordinate window, y upwards: ViewYTop is the larger y.
  double ViewXMin = 0, ViewXMax = 0, ViewYTop = 0, ViewYBottom = 0;

  // ---- history and the view buttons ----
  // Entries 0 … 9 move to 1 … 10 (the oldest is lost), the current view
  // becomes entry 0 and "前画面" is enabled.
  void PushZoomHistory();
  // "前画面": back to entry 0 when it holds a view, the history moves up.
  void BtnZMBak_Click();
  // "全表示": the whole picture; the history stays.
  void BtnZMClr_Click();
  // New data: no earlier view to return to, "前画面" disabled. The view
  // itself stays.
  void ClearZoomHistory();
  // Toggles real time and click mode; the picture takes the focus.
  virtual void BtnZMMode_Click();
  virtual void OptImgMode_Click(int index);

  // ---- mouse (x, y in picture coordinates) and wheel ----
  virtual void Pic1_MouseDown(int button, int shift, double x, double y);
  virtual void Pic1_MouseMove(int button, int shift, double x, double y);
  virtual void Pic1_MouseUp(int button, int shift, double x, double y);
  // Wheel towards the user: shows more, about the pointer.
  virtual void vbWheelzoomup();
  // Wheel away from the user: shows less, about the pointer.
  virtual void vbWheelzoomdown();

 protected:
  // The mode button's caption and ZoomClickMode change together.
  void ToggleZoomClickMode();
  // A press in pan or zoom mode records the view; the right button then
  // leaves the mode (false: the press ends there), any other button takes
  // the press point and the mode's pointer.
  bool PressInMode(int button, double x, double y);
  // A middle press records the view (again in pan or zoom mode) and takes
  // the press point for a pan in every mode.
  void PressMiddle(int button, double x, double y);
  // The mode's pointer while the mouse moves over the picture.
  void ShowModePointer(int button);
  // The click mode's guide while the left button is held in pan or zoom mode.
  void ShowDragGuide(int button, double x, double y);
  // After a release: guides gone, persistent drawing on, default pointer.
  void EndDrag();
  // The wheel's zoom: nothing (false) until the pointer came over the
  // picture; else ×1.2 towards the user (up), ×0.8 away from the user
  // (down, not below kMinViewScale). The correction about the pointer follows.
  bool WheelScale(bool up);

 private:
  void PanBy(double dx, double dy);
  void ApplyClickZoom(double x, double y);
  ViewHost& window_;
};

}  // namespace zel
