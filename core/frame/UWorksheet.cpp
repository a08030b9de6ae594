#include "UWorksheet.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <future>
#include <optional>
#include <thread>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>

#include "core/calc/MathFault.h"
#include "core/calc/UCalc.h"
#include "core/calc/UCheck.h"
#include "core/calc/Umath.h"
#include "core/settings/IniFile.h"
#include "core/settings/Uinit.h"
#include "core/frame/UHelp.h"
#include "core/frame/ULayout.h"
#include "core/frame/UMessage.h"
#include "core/frame/UPrint.h"
#include "core/frame/Usetup.h"

namespace {
// The layout of the lines of a result memo: the blank margin right of the widest line is not
// scrolled to, so lines that fit beside the left margin show without a horizontal scroll bar.
class TResultLinesLayout : public QPlainTextDocumentLayout {
 public:
  using QPlainTextDocumentLayout::QPlainTextDocumentLayout;
  QSizeF documentSize() const override {
    QSizeF size = QPlainTextDocumentLayout::documentSize();
    size.setWidth(std::max<qreal>(0, size.width() - document()->documentMargin()));
    return size;
  }
};

// Gives doc the layout of the memo's own document.
void SetMemoLayout(QPlainTextEdit* memo, QTextDocument* doc) {
  if (dynamic_cast<const TResultLinesLayout*>(memo->document()->documentLayout()))
    doc->setDocumentLayout(new TResultLinesLayout(doc));
  else
    doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
}

int lastMessage = 0;
int messageCount = 0;  // catalogue messages shown so far

// The whole text of a field whose loaded value is longer than the field holds.
constexpr char kFullText[] = "zfFullText";

QString FileCaption() { return QString::fromStdString(SheetFileName); }
}  // namespace

int ShowCatalogueMessage(QWidget* parent, int n, TMsgDlgType type, const QString& caption) {
  lastMessage = n;
  ++messageCount;
  return ShowMessage(parent, caption, QString::fromStdString(MessageText(n)), type);
}

int LastCatalogueMessage() { return lastMessage; }

bool SheetFileReadable(QWidget* parent, const IniFile& ini) {
  if (ini.Readable()) return true;
  const int message = FileFaultMessage(ini.Fault());
  lastMessage = message;
  ++messageCount;
  ShowMessage(parent, FileCaption(), QString::fromStdString(FileFaultText(message, ini.FileName(), ini.ReadError())),
              TMsgDlgType::mtError);
  return false;
}

void ShowSaveError(QWidget* parent, const IniFileError& e, const QString& caption) {
  lastMessage = e.Message();
  ++messageCount;
  ShowMessage(parent, caption, QString::fromStdString(e.FileText()), TMsgDlgType::mtError);
}

void SaveSheetFile(QWidget* parent, const std::function<void(IniFile&)>& write) {
  const std::string name = SheetFileName;
  try {
    std::optional<IniFile> ini;
    auto* sheet = qobject_cast<TWorksheet*>(parent);
    if (sheet && !sheet->LongWorkRunning()) {
      // While another program holds the file, the wait is a long work of the worksheet: the
      // window answers, ESC or closing the worksheet gives the save up (the file stays as it
      // was, and nothing is said).
      const bool done = sheet->RunLongWork([&](const TPoll& poll) {
        try {
          ini.emplace(name, TIniAccess::Update, poll);
        } catch (const IniFileError& e) {
          if (e.Error() != ECANCELED) throw;  // else stopped, or started over
        }
      });
      if (!done || !ini) return;
    } else {
      // Within a running long work (or without a worksheet) the events run for painting and
      // timers only, so nothing the user does reaches the save meanwhile.
      ini.emplace(name, TIniAccess::Update, [] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return false;
      });
    }
    if (!SheetFileReadable(parent, *ini)) return;
    write(*ini);
    ini->UpdateFile();
  } catch (const IniFileError& e) {
    ShowSaveError(parent, e, QString::fromStdString(name));
  }
}

void CheckEdit(QLineEdit* edit, Extended& value, char cls, QTabWidget* pages, int tabIndex, int& ok) {
  int good = 1;
  EvalCheck(edit->text().toStdString(), value, cls, good);
  if (good) return;
  if (pages) pages->setCurrentIndex(tabIndex);
  ShowCatalogueMessage(edit, 22);
  edit->setFocus();
  ok = 0;
}

void CheckGrid(TStringGrid* grid, QTabWidget* pages, int tabIndex, int& ok) {
  const auto bad = BadGridCells(grid->ColCount(), grid->RowCount(),
                                [grid](int col, int row) { return grid->Cell(col, row).toStdString(); });
  ok = bad.empty() ? 1 : 0;
  for (const GridCell& cell : bad) {  // each bad cell in turn; the last keeps the focus
    if (pages) pages->setCurrentIndex(tabIndex);
    ShowCatalogueMessage(grid, 22);
    FocusGridCell(grid, cell.col, cell.row);
  }
}

TWorksheet::TWorksheet(QWidget* owner, TTextIndex topic, std::string section)
    : QWidget(owner),
      tx(topic),
      section_(std::move(section)),
      scroll_(new QScrollArea(this)),
      tabulator_(new QTabWidget),
      longWork_(new TLongWork(this)) {
  // A window smaller than its inputs scrolls them (the form's scroll ranges).
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setWidget(tabulator_);
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  setFont(CaptionFont.font);
  tabulator_->setObjectName(QStringLiteral("Tabulator"));
  connect(tabulator_, &QTabWidget::currentChanged, this, [this] {
    if (!settingPage_) TabulatorClick();
  });
}

TWorksheet::~TWorksheet() = default;

int TWorksheet::AddPage(TTextIndex captionTopic, int captionIndex) {
  Page p{NewLegendPage(), captionTopic, captionIndex};
  // The pages' component names (TabSheet1, ...), for tests and style sheets.
  const QString n = QString::number(pages_.size() + 1);
  p.sheet->setObjectName(QStringLiteral("TabSheet") + n);
  p.legend->setObjectName(QStringLiteral("Legende") + n);
  p.ok->setObjectName(QStringLiteral("btnOK") + n);
  p.esc->setObjectName(QStringLiteral("btnESC") + n);
  p.help->setObjectName(QStringLiteral("btnHelp") + n);
  if (pages_.empty()) p.content->setObjectName(QStringLiteral("Eingabe"));
  if (pages_.size() == 1) p.content->setObjectName(QStringLiteral("Ausgabe"));
  connect(p.ok, &QPushButton::clicked, this, &TWorksheet::Legende1BtnOkClick);
  connect(p.esc, &QPushButton::clicked, this, &TWorksheet::Legende1BtnEscClick);
  connect(p.help, &QPushButton::clicked, this, &TWorksheet::Legende1BtnHelpClick);
  p.legend->installEventFilter(this);
  p.sheet->installEventFilter(this);  // a resized page lays the worksheet out again
  settingPage_ = true;
  tabulator_->addTab(p.sheet, QString());
  settingPage_ = false;
  pages_.push_back(p);
  if (pages_.size() == 1) {
    Aufgabe = new QLabel(p.content);
    Aufgabe->setObjectName(QStringLiteral("Aufgabe"));
    Aufgabe->setAlignment(Qt::AlignLeading | Qt::AlignTop);  // the text starts at the top row
  }
  return static_cast<int>(pages_.size()) - 1;
}

QPlainTextEdit* TWorksheet::AddMemo(int page) {
  auto* memo = new QPlainTextEdit(pages_[page].content);
  memo->setObjectName(QStringLiteral("Memo"));
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);  // a fixed-width report scrolls sideways
  auto* doc = new QTextDocument(memo);
  doc->setDocumentLayout(new TResultLinesLayout(doc));
  doc->setDefaultFont(memo->document()->defaultFont());
  doc->setDocumentMargin(memo->document()->documentMargin());
  memo->setDocument(doc);  // the memo's first document, its child, goes with it
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Result lines are columns of numbers and terms: they read left to right in every language.
  memo->setLayoutDirection(Qt::LeftToRight);
  pages_[page].memo = memo;
  return memo;
}

void TWorksheet::ShowLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  ClearMemo(memo);
  memo->setPlainText(text.join(QLatin1Char('\n')));
}

namespace {
// The lines as a document of their own (no layout, nothing to undo), filled on the calling
// thread and then handed to the thread `home`; stop ends the filling early.
std::unique_ptr<QTextDocument> LinesDocument(const std::vector<std::string>& lines, QThread* home,
                                             const std::atomic<bool>& stop) {
  auto doc = std::make_unique<QTextDocument>();
  doc->setUndoRedoEnabled(false);
  QTextCursor cursor(doc.get());
  QString part;
  auto insert = [&] {
    cursor.insertText(part);
    part.clear();
  };
  for (std::size_t i = 0; i < lines.size() && !stop; ++i) {
    if (i > 0) part += QLatin1Char('\n');
    part += QString::fromStdString(lines[i]);
    if (part.size() >= 1 << 16) insert();
  }
  insert();
  doc->moveToThread(home);
  return doc;
}
}  // namespace

bool TWorksheet::ShowManyLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  // The text goes into a new document on a worker thread (a growing text buffer of megabytes
  // takes a while to copy); the window's events run meanwhile.
  std::atomic<bool> stop = false;
  std::future<std::unique_ptr<QTextDocument>> filling =
      std::async(std::launch::async, LinesDocument, std::cref(lines), memo->thread(), std::cref(stop));
  QTextDocument* doc = nullptr;  // once the memo shows it
  QTextBlock block;              // the next block of the page to lay out
  qreal height = 0;              // of the blocks laid out so far
  RunLongWork([&](const TPoll& poll) {
    if (!doc) {
      while (filling.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
        if (poll()) return;
      doc = filling.get().release();
      doc->setParent(memo);
      doc->setUndoRedoEnabled(true);
      doc->setDefaultFont(memo->document()->defaultFont());
      doc->setDocumentMargin(memo->document()->documentMargin());
      SetMemoLayout(memo, doc);
      // The lines of the page are laid out a line at a time before the memo paints them, and
      // keep their glyphs, so that painting them (long lines too) shapes no text.
      memo->viewport()->setUpdatesEnabled(false);
      memo->setDocument(doc);  // the memo's own document, its child, goes with it
      block = doc->findBlockByLineNumber(memo->verticalScrollBar()->value());
    }
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    const qreal page = memo->viewport()->height();
    for (; block.isValid() && height <= page; block = block.next()) {
      block.layout()->setCacheEnabled(true);
      height += layout->blockBoundingRect(block).height();
      if (poll()) {
        block = block.next();
        return;
      }
    }
  });
  if (!doc) {
    // Stopped: the memo stays as it was.
    stop = true;
    filling.get();
    return false;
  }
  // Once shown, the lines stand, also when ESC stopped the laying out (painting does the rest).
  memo->viewport()->setUpdatesEnabled(true);
  return true;
}

void TWorksheet::BindKey(std::string key, QLineEdit* edit) {
  // A loaded value longer than the field holds stays whole for the next save, and the field is
  // refused by the check until it is edited.
  BindKey(key,
          [edit] {
            const QVariant full = edit->property(kFullText);
            return (full.isValid() ? full.toString() : edit->text()).toStdString();
          },
          [edit](const std::string& v) {
            const QString text = QString::fromStdString(v);
            edit->setText(text);
            edit->setProperty(kFullText, text.size() > edit->maxLength() ? QVariant(text) : QVariant());
          });
  // Typed or pasted text that the field cut is refused as well. An edit that leaves the field
  // below its limit is the user's text; one at the limit stays refused.
  connect(edit, &QLineEdit::inputRejected, edit, [edit] { edit->setProperty(kFullText, edit->text()); });
  connect(edit, &QLineEdit::textEdited, edit, [edit] {
    const bool refused = edit->property(kFullText).isValid() && edit->text().size() >= edit->maxLength();
    edit->setProperty(kFullText, refused ? QVariant(edit->text()) : QVariant());
  });
  fields_.push_back({std::move(key), edit});
}

bool TWorksheet::FieldsWhole() {
  for (const auto& f : fields_)
    if (f.edit->property(kFullText).isValid()) {
      ShowError(22, f.edit, QString::fromStdString(f.key));
      return false;
    }
  return true;
}

void TWorksheet::BindKey(std::string key, std::function<std::string()> get,
                         std::function<void(const std::string&)> set) {
  keys_.push_back({std::move(key), std::move(get), std::move(set)});
}

void TWorksheet::FinishCreate() {
  ApplyDefaultSize();
  for (auto& p : pages_) {
    p.content->setTitle(QString());
    if (p.memo) ClearMemo(p.memo);
  }
  SetPage(0);
  relayout();
}

QString TWorksheet::T(int n) const { return QString::fromStdString(GetText(tx, n)); }
QString TWorksheet::T(TTextIndex topic, int n) const { return QString::fromStdString(GetText(topic, n)); }
QString TWorksheet::Te(int n) const { return QString::fromStdString(GetTextEq(tx, n)); }
QString TWorksheet::M(int n) const { return QString::fromStdString(MessageText(n)); }

void TWorksheet::relayout() {
  if (pages_.empty() || inLayout_) return;
  inLayout_ = true;
  // The room the pages need is measured on the pages laid out at the default size: controls
  // that follow the window's size (memos, charts, fields that widen, controls at the right edge)
  // then take the room they have at that size, whatever the window's size.
  const QSize size = tabulator_->currentWidget()->size();
  const QSize chrome = tabulator_->size() - size;
  QSize hint = sizeHint();
  LayoutPages(hint - chrome);
  if (sizeHint() != hint) LayoutPages(sizeHint() - chrome);  // a default size that follows the texts
  const QSize need = NeededPageSize();
  LayoutPages(size);
  // A window smaller than that scrolls; the tabs show whole too.
  const QTabBar* bar = tabulator_->tabBar();
  const int tabsWidth = bar->sizeHint().width() + 2 * std::max(0, bar->x());
  if (!size.isEmpty() && chrome.width() >= 0 && chrome.height() >= 0)
    tabulator_->setMinimumSize(std::max(need.width() + chrome.width(), tabsWidth), need.height() + chrome.height());
  inLayout_ = false;
  // The scroll area fits the pages to the window anew (they may need less room than before).
  QResizeEvent fit(scroll_->size(), scroll_->size());
  QCoreApplication::sendEvent(scroll_, &fit);
  // Pages that grew to the room they need while they were laid out take their new size.
  const QSize now = tabulator_->currentWidget()->size();
  if (now != size && !inLayout_) {
    inLayout_ = true;
    LayoutPages(now);
    inLayout_ = false;
  }
  // A result page shown in another language is computed anew in the current one.
  if (pageLanguage_ >= 0 && pageLanguage_ != Language && !Busy()) TabulatorClick();
}

void TWorksheet::LayoutPages(QSize size) {
  setFont(CaptionFont.font);  // the font the forms measure their label widths in
  // Pages that were never shown have no size yet; they take the current page's.
  for (auto& p : pages_)
    if (p.sheet->size() != size) p.sheet->resize(size);
  const int width = pages_[0].sheet->width();
  for (auto& p : pages_) SetLegendBox(width, p);
  setWindowTitle(T(0));
  for (int i = 0; i < PageCount(); ++i)
    tabulator_->setTabText(i, T(pages_[i].captionTopic, pages_[i].captionIndex));
  ApplyFont(tabulator_->tabBar(), CaptionFont);
  ApplyFont(Eingabe(), CaptionFont);
  if (PageCount() > 1) ApplyFont(Ausgabe(), ResultFont);
  for (auto& p : pages_)
    if (p.memo) {
      const QRect r = p.content->contentsRect();
      p.memo->setGeometry(r);
      p.memo->setFont(p.content->font());
    }
  const QString task = TaskText();
  Aufgabe->setVisible(!task.isEmpty());
  SetLabel(Aufgabe, ColLeft[1], RowTop[1], Eingabe()->width() - 2 * ColLeft[1], ColLeft[2], task, CommentFont);
  LayoutForm();
  // Labels show catalogue texts and values as they stand: no markup is interpreted.
  for (QLabel* label : findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  KeepGroupsClearOfTitles(this);
  FitTaskText();
}

void TWorksheet::FitTaskText() {
  taskWidth_ = 0;
  const QString text = Aufgabe->text();
  if (Aufgabe->isHidden() || text.isEmpty()) return;
  // The room down to the first control below the text.
  const QRect task = Aufgabe->geometry();
  int room = -1;
  for (const QWidget* c : Eingabe()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (c != Aufgabe && !c->isHidden() && c->y() >= task.y() && c->x() <= task.right() &&
        c->geometry().right() >= task.x())
      room = room < 0 ? c->y() - task.y() : std::min(room, c->y() - task.y());
  if (room < 0) return;
  // The narrowest width at which the wrapped text ends above it (the text on one line at most).
  const QFontMetrics fm(Aufgabe->font());
  auto height = [&](int w) { return fm.boundingRect(QRect(0, 0, w, 1 << 20), Qt::TextWordWrap, text).height(); };
  int low = 1, high = std::max(1, fm.horizontalAdvance(text) + 1);
  while (low < high) {
    const int mid = (low + high) / 2;
    if (height(mid) <= room)
      high = mid;
    else
      low = mid + 1;
  }
  taskWidth_ = high;
  Aufgabe->setGeometry(task.x(), task.y(), std::max(task.width(), taskWidth_), std::max(room, fm.height()));
}

QSize TWorksheet::NeededPageSize() const {
  // Every control of the content and legend boxes with a margin to the box's frame; the task text
  // at the width it needs; a control that fills its box (a memo, a chart) takes what is left.
  const int margin = Zoomed(8);
  QSize need(0, 0);
  for (const auto& p : pages_)
    for (const QGroupBox* box : {p.content, p.legend}) {
      QRect used;
      for (const QWidget* c : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (c->isWindow() || c->geometry() == box->contentsRect()) continue;
        if (c == Aufgabe) {
          if (taskWidth_ > 0) used |= QRect(c->pos(), QSize(taskWidth_, c->height()));
          continue;
        }
        used |= c->geometry();
      }
      if (used.isEmpty()) continue;
      // Controls beyond the box's frame get a margin to it; the others find room in the box as it
      // is now (a control that fills the rest keeps its own small margin).
      auto room = [margin](int end, int box) { return end <= box ? std::min(end + margin, box) : end + margin; };
      const int right = room(used.right() + 1, box->width()), bottom = room(used.bottom() + 1, box->height());
      // The content box is as wide as the page less the legend; the legend keeps its width.
      if (box == p.content) need.setWidth(std::max(need.width(), right + p.sheet->width() - box->width()));
      need.setHeight(std::max(need.height(), bottom));
    }
  return need;
}

QStringList TWorksheet::PageLines(int page) const {
  if (page < 0 || page >= PageCount()) return {};
  if (!pages_[page].memo) {  // a value table
    const auto* grid = pages_[page].content->findChild<TStringGrid*>();
    return grid ? grid->RowLines() : QStringList();
  }
  QStringList lines = pages_[page].memo->toPlainText().split(QLatin1Char('\n'));
  if (lines.size() == 1 && lines[0].isEmpty()) lines.clear();
  return lines;
}

void TWorksheet::SetPage(int index) {
  settingPage_ = true;
  tabulator_->setCurrentIndex(index);
  settingPage_ = false;
}

void TWorksheet::Legende1BtnOkClick() {
  if (Busy()) return;
  SetPage(NextPage(tabulator_->currentIndex()));
  TabulatorClick();
}

void TWorksheet::Legende1BtnEscClick() {
  if (longWork_->Running())
    longWork_->Stop();
  else
    EscClicked();
}

bool TWorksheet::Busy() const { return longWork_->Running(); }

bool TWorksheet::LongWorkRunning() const { return longWork_->Running(); }

bool TWorksheet::LongWorkStoppedByEsc() const { return longWork_->StoppedByEsc(); }

bool TWorksheet::ClosesAfterWork() const { return longWork_->ClosesAfterwards(); }

bool TWorksheet::RunLongWork(const TLongWork::TWork& work, const std::function<void()>& show) {
  return longWork_->Run(work, show);
}

void TWorksheet::Legende1BtnHelpClick() { ShowHelpContext(this, HelpContextOf(tx)); }

void TWorksheet::TabulatorClick() {
  if (Busy()) return;
  const int page = tabulator_->currentIndex();
  pageLanguage_ = -1;
  if (page <= 0) {
    FocusFirstInput();
  } else if (FieldsWhole()) {
    const int messages = messageCount;
    // What a page computes or draws and does not catch itself (a fault of a chart's drawing)
    // shows the input page with its message, as the worksheet's error trap does.
    Trap([&] { ShowPage(page); });
    // The page shows valid results when it is still shown and no message came up.
    if (tabulator_->currentIndex() == page && messageCount == messages) pageLanguage_ = Language;
  }
}

void TWorksheet::ApplyDefaultSize() {
  // In a child window of the main window the worksheet itself gets the size, the window's frame
  // and title come on top.
  QWidget* window = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
  if (window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) return;
  const QSize size = sizeHint();
  window->resize(size + window->size() - this->size());
}

void TWorksheet::CloseSheet() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->close();
  else
    close();
}

void TWorksheet::ShowError(int message, QWidget* field, const QString& caption) {
  SetPage(0);
  ShowCatalogueMessage(this, message, TMsgDlgType::mtError, caption);
  if (!field) field = FirstInput();
  if (field) field->setFocus();
}

bool TWorksheet::Trap(const std::function<void()>& compute, int defaultMessage) {
  err = 0;
  try {
    compute();
    return true;
  } catch (const MathFault& f) {
    ShowError(f.message() ? f.message() : err ? err : defaultMessage);
  } catch (const std::exception&) {
    ShowError(err ? err : defaultMessage);
  }
  return false;
}

bool TWorksheet::CheckFields(std::initializer_list<TFieldCheck> fields, const QString& caption) {
  std::vector<QLineEdit*> failed;
  for (const auto& f : fields) {
    int ok = 1;
    const std::string text = f.edit->text().toStdString();
    EvalCheck(text, *f.value, f.cls, ok);
    // An empty field counts as 0, which a value of class 'p' (above 0) may not be.
    if (f.cls == 'p' && Trim(text).empty()) ok = 0;
    if (!ok) failed.push_back(f.edit);
  }
  if (failed.empty()) return true;
  ShowError(22, failed.front(), caption);
  return false;
}

bool TWorksheet::CheckTerm(const std::string& term, QWidget* field) {
  if (TermReadable(term)) return true;
  ShowError(22, field);
  return false;
}

void TWorksheet::ShowInputPage() {
  SetPage(0);
  FocusFirstInput();
}

void TWorksheet::FocusFirstInput() {
  if (tabulator_->currentIndex() != 0) return;
  QWidget* w = FirstInput();
  if (auto* grid = qobject_cast<TStringGrid*>(w))
    FocusGrid(grid);
  else if (w)
    w->setFocus();
}

namespace {
std::function<void()>& ReadHook() {
  static std::function<void()> hook;
  return hook;
}
}  // namespace

void SetSheetFileReadHook(std::function<void()> hook) { ReadHook() = std::move(hook); }

std::unique_ptr<const IniFile> TWorksheet::ReadSheetFile() {
  const std::string name = SheetFileName;
  auto read = [name, hook = ReadHook()] {
    if (hook) hook();
    return std::make_unique<const IniFile>(name);
  };
  if (LongWorkRunning()) return read();
  std::future<std::unique_ptr<const IniFile>> reading = std::async(std::launch::async, read);
  const bool done = RunLongWork([&reading](const TPoll& poll) {
    while (reading.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
      if (poll()) return;
  });
  if (!done) {
    // Stopped: the reading ends on its own thread, and what it read is dropped there.
    std::thread([r = std::move(reading)]() mutable { r.wait(); }).detach();
    return nullptr;
  }
  return reading.get();
}

void TWorksheet::LoadSheet() {
  if (section_.empty()) return;
  const std::unique_ptr<const IniFile> ini = ReadSheetFile();
  if (!ini || !SheetFileReadable(this, *ini)) return;  // the fields keep their texts
  for (const auto& k : keys_) k.set(ini->ReadString(section_, k.key, ""));
}

void TWorksheet::SaveSheet() {
  if (section_.empty()) return;
  SaveSheetFile(this, [this](IniFile& ini) {
    if (eraseSection_) ini.EraseSection(section_);
    for (const auto& k : keys_) {
      const std::string value = filledKeysOnly_ ? Trim(k.get()) : k.get();
      if (!filledKeysOnly_ || !value.empty()) ini.WriteString(section_, k.key, value);
    }
  });
}

void TWorksheet::PrintSheet() {
  if (!ExecPrintDialog(this)) return;
  QPainter canvas(&AppPrinter());
  if (!canvas.isActive()) return;
  int x = 0, y = 0, lineHeight = 0;
  PrintTitle(canvas, x, y, lineHeight, T(0));
  for (int i = 1; i < PageCount(); ++i)
    if (pages_[i].memo) {
      PrintLines(canvas, x, y, lineHeight, PageLines(i));
      break;
    }
  PrintExtras(canvas, x, y, lineHeight);
  canvas.end();
}

void TWorksheet::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  scroll_->setGeometry(rect());
}

void TWorksheet::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  relayout();
  FocusFirstInput();
  HookActivation();
}

void TWorksheet::HookActivation() {
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (!pageOnActivate_ || activationHooked_ || !sub || !sub->mdiArea()) return;
  activationHooked_ = true;
  isActiveSheet_ = sub->mdiArea()->activeSubWindow() == sub;
  // The area reports its active window again when the program's window is activated anew (after
  // a message box): only a change from another worksheet counts.
  connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* w) {
    if (!w) return;
    const bool was = isActiveSheet_;
    isActiveSheet_ = w == sub;
    if (isActiveSheet_ && !was) TabulatorClick();
  });
}

void TWorksheet::closeEvent(QCloseEvent* e) {
  if (longWork_->Running()) {
    longWork_->StopAndClose();
    e->ignore();
  } else if (Busy()) {
    e->ignore();
  } else {
    QWidget::closeEvent(e);
  }
}

void TWorksheet::keyPressEvent(QKeyEvent* e) {
  const int page = tabulator_->currentIndex();
  if (page >= 0 && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
    pages_[page].ok->click();
  } else if (page >= 0 && e->key() == Qt::Key_Escape) {
    pages_[page].esc->click();
  } else {
    QWidget::keyPressEvent(e);
  }
}

QSize TWorksheet::sizeHint() const {
  int w = 0, h = 0;
  DefaultFormSize(tx, w, h);
  return {w, h};
}

bool TWorksheet::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    for (const auto& p : pages_)
      if (watched == p.legend) ApplyDefaultSize();
  } else if (e->type() == QEvent::Resize && !pages_.empty() && watched == tabulator_->currentWidget() && !inLayout_) {
    // The room the pages need stays as measured: only the window's size changed.
    inLayout_ = true;
    LayoutPages(tabulator_->currentWidget()->size());
    inLayout_ = false;
  }
  return QWidget::eventFilter(watched, e);
}
