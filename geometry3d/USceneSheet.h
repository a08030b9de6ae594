// The scene worksheet frame: the base class of the spatial worksheets that draw their result in
// a rotatable scene (intersections in space, the plane through three points).
//
// Three pages: the input page (0), the results (1: the memo Memo in Ausgabe) and the scene
// (2: the scene Rot3D1 filling the group grafik). Entering page 1 runs ReadInput and, when it
// succeeds, ShowResults; entering page 2 runs ReadInput and, when it succeeds, DrawScene. The
// inputs are read and the computation repeated on every entry. The scene is also rebuilt
// whenever the worksheet is laid out (resize, show, language or zoom change) while
// SceneReady() holds, but never while painting, so a rotation by the mouse survives every
// repaint; each rebuild ends with InitScene, which turns the view back to its start.
//
// Snapshot copies the scene to the clipboard, with its frame when CopyBlackWhite is set. Print
// prints title and memo, then the scene below them (on a new page when it does not fit) in the
// same print job, scaled 1.0, with the flags PrintSceneBlackWhite() and PrintSceneFrame().
//
// A worksheet derives from it:
//
//   class TFXGer3d : public TSceneWorksheet {
//    public:
//     explicit TFXGer3d(QWidget* owner) : TSceneWorksheet(owner, IXGer3d, "xger3d") {
//       EDitpx = new QLineEdit(Eingabe());  ...    // the inputs on page 0
//       BindKey("px", EDitpx);  ...                // worksheet-file keys
//       FinishCreate();
//     }
//    protected:
//     void LayoutInputs() override;                // places the inputs (task text is laid out)
//     QWidget* FirstInput() const override { return EDitpx; }
//     bool ReadInput() override {                  // check, then compute under the error trap
//       if (!CheckFields({{EDitpx, &p.x, 'e'}, ...})) return false;
//       return Trap([this] { Calculate(); }, 21);
//     }
//     void ShowResults() override;                 // ShowLines(Memo, ...) of the result lines
//     void DrawScene() override {                  // items, then InitScene
//       const Extended s = BeginScene(extent);
//       DrawLineInCube(*Rot3D1, 2, clBlue, p, u, SceneL(), s);  ...
//       EndScene();
//     }
//     bool SceneReady() const override { return berechnet; }
//   };
#pragma once

#include <string>
#include <vector>

#include "core/calc/ZfTypes.h"
#include "core/frame/UWorksheet.h"

class QPlainTextEdit;
class Rot3D;

class TSceneWorksheet : public TWorksheet {
  Q_OBJECT

 public:
  // owner, topic and section as for TWorksheet.
  TSceneWorksheet(QWidget* owner, TTextIndex topic, std::string section);

  Rot3D* Scene() const { return Rot3D1; }
  // The scale s of the last BeginScene: the scene holds s times the world coordinates.
  Extended SceneScale() const { return sceneScale_; }

  void Snapshot() override;

 protected:
  // ---- Hooks of the worksheet ----
  // Places the worksheet's own controls on the input page.
  virtual void LayoutInputs() {}
  // Checks the inputs and computes; false when a field was refused or the computation failed
  // (the input page then shows the message).
  virtual bool ReadInput() = 0;
  // Writes the result lines into the memo.
  virtual void ShowResults() = 0;
  // Rebuilds the scene from the last computation (BeginScene, the items, EndScene).
  virtual void DrawScene() = 0;
  // Whether a layout rebuilds the scene (for example: once something has been computed).
  virtual bool SceneReady() const { return false; }
  // The print flags of the scene.
  virtual bool PrintSceneBlackWhite() const;
  virtual bool PrintSceneFrame() const { return false; }

  // ---- Services ----
  // Clears the scene and chooses the half edge L of its cube (SceneL()): the given L, or half the
  // scene's height when L is 0; returns the scale L / extent (an extent below 1 counts as 1).
  Extended BeginScene(Extended extent, Extended L = 0);
  Extended SceneL() const { return sceneL_; }
  // InitScene with SceneL().
  void EndScene();

  QPlainTextEdit* Memo = nullptr;
  Rot3D* Rot3D1 = nullptr;

 private:
  void LayoutForm() final;
  void ShowPage(int page) final;
  void PrintExtras(QPainter& printer, int& x, int& y, int lineHeight) final;

  Extended sceneL_ = 0;
  Extended sceneScale_ = 1;
};
