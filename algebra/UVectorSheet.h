// The frame of the worksheets that take vectors of space as column blocks of three edits
// (scalar, vector and triple product, linear combination), on top of the worksheet frame.
//
// Each block is a column of edits x, y, z with the worksheet-file keys letter + "x", "y", "z",
// checked as terms in block order; the result page shows the lines the worksheet computes from
// the vectors. The default layout puts the blocks side by side: an arrow over the vector's
// name at the left of each block, the three edits one under the other.
//
//   class TFSProd : public TVectorSheet {
//     TFSProd(QWidget* owner) : TVectorSheet(owner, ISProd, "sprod", "ab", "  a = ", 2) {}
//     std::vector<std::string> ResultLines(const std::vector<TTypedVec3>& v) const override;
//   };
#pragma once

#include <string>
#include <vector>

#include "core/calc/UExact.h"
#include "core/frame/UWorksheet.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

class TVectorSheet : public TWorksheet {
  Q_OBJECT

 public:
  // names: the letters of the blocks ("ab" for a and b); labelSample: the text whose width the
  // block labels get; gapRows: the gap between blocks in rows.
  TVectorSheet(QWidget* owner, TTextIndex topic, std::string section, const std::string& names,
               QString labelSample, int gapRows);

  // The edit of component k (0 x, 1 y, 2 z) of block b.
  QLineEdit* Edit(int block, int k) const { return blocks_[block].edit[k]; }

 protected:
  struct TBlock {
    char name;
    QLabel* arrow;
    QLabel* label;
    QLineEdit* edit[3];
  };
  const std::vector<TBlock>& Blocks() const { return blocks_; }

  // The result lines of the checked vectors as typed (one per block, in block order).
  virtual std::vector<std::string> ResultLines(const std::vector<TTypedVec3>& v) const = 0;

  void LayoutForm() override;
  void ShowPage(int page) override;
  QWidget* FirstInput() const override;

  QPlainTextEdit* Memo = nullptr;

 private:
  std::vector<TBlock> blocks_;
  QString labelSample_;
  int gapRows_;
};
