// The worksheet test driver on the vector and matrix worksheets: every memo against values
// worked out with exact fractions.
#include <QTemporaryDir>
#include <tuple>
#include <utility>
#include <vector>

#include "LinearCases.h"
#include "SheetTestUtil.h"

namespace {

using Cells = std::vector<QStringList>;

// Key lines of a matrix: letter + row + column, each number with two digits.
QByteArray CellKeys(char letter, const Cells& rows) {
  // Rows and columns count from 1 in the keys: for the letter a, the rows {1, 1/3} and {2, 4} give
  // a0101=1, a0102=1/3, a0201=2 and a0202=4. The texts are written as they are, so a term stays a
  // term and an empty text gives a key without a value.
  QByteArray s;
  for (size_t i = 0; i < rows.size(); ++i)
    for (qsizetype j = 0; j < rows[i].size(); ++j)
      s += QString::asprintf("%c%02d%02d=", letter, int(i + 1), int(j + 1)).toLatin1() +
           rows[i][j].toUtf8() + "\n";
  return s;
}

// Turns whole numbers into the text cells that the section builders take, row by row, with rows of
// any length.
Cells Whole(const std::vector<std::vector<int>>& rows) {
  Cells c;
  for (const auto& r : rows) {
    c.emplace_back();
    for (int v : r) c.back() << QString::number(v);
  }
  return c;
}

// The order is the number of rows; the caller must pass as many columns, as nothing here compares
// the two.
QByteArray MatInvSection(const Cells& a) {
  return "[matinv]\nn=" + QByteArray::number(int(a.size())) + "\n" + CellKeys('a', a);
}

// The column count is read from the first row, so there must be at least one row.
QByteArray PseudoSection(const Cells& a) {
  return "[pseudo]\nn=" + QByteArray::number(int(a.size())) +
         "\nm=" + QByteArray::number(int(a[0].size())) + "\n" + CellKeys('a', a);
}

// The middle size m is taken from the rows of b and must equal the columns of a. The first row of
// b supplies l, so b must not be empty.
QByteArray MatMulSection(const Cells& a, const Cells& b) {
  return "[matmul]\nn=" + QByteArray::number(int(a.size())) +
         "\nm=" + QByteArray::number(int(b.size())) +
         "\nl=" + QByteArray::number(int(b[0].size())) + "\n" + CellKeys('a', a) + CellKeys('b', b);
}

// The vector section: keys letter + "x", "y", "z" for the letters in order.
QByteArray VectorSection(const char* section, const QString& letters, const QStringList& values) {
  // Value i belongs to letter i / 3 and component i % 3. With the letters "ab" value 4 becomes the
  // key by. There must be a letter for each group of three values, or the index runs past the end
  // of the string.
  QByteArray s = QByteArray("[") + section + "]\n";
  for (int i = 0; i < values.size(); ++i)
    s += (letters[i / 3] + QString(QChar("xyz"[i % 3])) + "=" + values[i] + "\n").toUtf8();
  return s;
}

// The square matrix of order n of a well-conditioned family of whole numbers.
Cells FamilyMatrix(int n) {
  // Entries off the diagonal lie between -5 and 5, and the diagonal gets 6n on top. A diagonal
  // entry is thus at least 6n - 5, while the others of its row add up to at most 5n - 5 in size,
  // so no matrix of the family is singular. For n = 2 it is (17 -3; 2 7) with determinant 125, and
  // the first row of the inverse is 7/125 = 0.056 and 3/125 = 0.024, as in the table below.
  Cells c(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      c[i - 1] << QString::number((7 * i + 13 * j + i * j) % 11 - 5 + (i == j ? 6 * n : 0));
  return c;
}

// The entries lie between -shift and mod - 1 - shift. With the parameters used in products(), the
// 2 x 2 factors are (-2 3; 1 -1) and (-4 3; -2 -4). Their product is (2 -18; -2 7), which is the
// first entry of the product table.
Cells FamilyFactor(int rows, int cols, int p, int q, int mod, int shift) {
  Cells c(rows);
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= cols; ++j) c[i - 1] << QString::number((p * i + q * j) % mod - shift);
  return c;
}

// Orders 2 to 30 of the family: the summary line and the first row of the inverse.
const std::vector<std::pair<const char*, const char*>> kFamilyInverse = {
    {"Ordnung = 2,  Rang = 2,  Determinante = 125",
     "  0.056  0.024"},
    {"Ordnung = 3,  Rang = 3,  Determinante = 4969",
     "    0.04266452  0.0096598913  0.00060374321"},
    {"Ordnung = 4,  Rang = 4,  Determinante = 340296",
     "   0.033473799  0.0058096481 -0.00032618661 -0.0043285845"},
    {"Ordnung = 5,  Rang = 5,  Determinante = 24456660",
     "    0.027433018    0.003478807  0.00048821057 -0.0033119813  0.0050317582"},
    {"Ordnung = 6,  Rang = 6,  Determinante = 2.001567E9",
     "    0.023634652    0.002515635  0.00060276173 -0.0025050952    0.003572397   0.0022407923"},
    {"Ordnung = 7,  Rang = 7,  Determinante = 2.0573929E11",
     "    0.020762643   0.0016947741  0.00050006814 -0.0017421603   0.0026741852   0.0015341363   -0.001033402"},
    {"Ordnung = 8,  Rang = 8,  Determinante = 2.5098134E13",
     "    0.018385351   0.0014440081  0.00046211576 -0.0012615737   0.0021294922   0.0011595391  -0.00074735943   -0.001386394"},
    {"Ordnung = 9,  Rang = 9,  Determinante = 3.7123604E15",
     "    0.016549726   0.0010751385  0.00025529664  -0.0010297615    0.0016154348  0.00082814227  -0.00061467728  -0.0011829601    0.0010393685"},
    {"Ordnung = 10,  Rang = 10,  Determinante = 5.6209908E17",
     "     0.01508925   0.00086972416  0.00017929543 -0.00083750096    0.0013113546  0.00065506924  -0.00047196894 -0.00096880487    0.0008667139  0.000056886696"},
    {"Ordnung = 11,  Rang = 11,  Determinante = 8.9897479E19",
     "     0.013838224   0.00070452516  0.00013923885 -0.00067176645    0.0011225129   0.0004989731  -0.00038535546  -0.00080869222    0.0007453067  0.000092588007 -0.00049669313"},
    {"Ordnung = 12,  Rang = 12,  Determinante = 1.835936E22",
     "     0.012875228   0.00054928745  0.000097920709 -0.00052518978  0.00087523202  0.00038612129 -0.00029005664  -0.00063654146   0.00059055963   0.00007991857   -0.000384264    -0.001013661"},
    {"Ordnung = 13,  Rang = 13,  Determinante = 3.5156919E24",
     "     0.011945538   0.00050255997  0.000086499084 -0.00047055305   0.00077803472   0.0003339639  -0.00027181143 -0.00053029556   0.00050515406  0.000038562201 -0.00031085841  -0.00087497452   0.00050255997"},
    {"Ordnung = 14,  Rang = 14,  Determinante = 7.6523099E26",
     "     0.011152921   0.00042982401  0.000069897122 -0.00040987821    0.0006754558   0.00028564434  -0.00022419019  -0.00046553422  0.00044813253  0.000040541021  -0.0002741033  -0.00075184096   0.00042982401  0.000069897122"},
    {"Ordnung = 15,  Rang = 15,  Determinante = 1.885382E29",
     "     0.010445174   0.00038274162  0.000045334803 -0.00034608207   0.00058115158   0.00026458257  -0.00019766077 -0.00039215107   0.00039465242  0.000022005218  -0.0002333426   -0.0006659376   0.00038274162  0.000045334803 -0.00034608207"},
    {"Ordnung = 16,  Rang = 16,  Determinante = 4.7471798E31",
     "    0.0098142274   0.00033411947  0.000060758405  -0.0003216151   0.00051656281   0.00026064572  -0.00017932326  -0.00033688308   0.00032689426  0.000019061928 -0.00019015177  -0.00060243928   0.00033411947  0.000060758405  -0.0003216151   0.00051656281"},
    {"Ordnung = 17,  Rang = 17,  Determinante = 1.2496946E34",
     "    0.0092692403   0.00029970248  0.000062816027 -0.00029226457   0.00045947407   0.00023460892  -0.00016671324  -0.00030744796    0.0002985256  0.000030111722  -0.00018071364  -0.00053468122   0.00029970248  0.000062816027 -0.00029226457   0.00045947407   0.00023460892"},
    {"Ordnung = 18,  Rang = 18,  Determinante = 3.5150772E36",
     "      0.00878206   0.00026021343  0.000059776686 -0.00025638695   0.00041188454   0.00020476345  -0.00014807615  -0.00028561987   0.00027590644   0.00003312931  -0.00016269641  -0.00047719922   0.00026021343  0.000059776686 -0.00025638695   0.00041188454   0.00020476345  -0.00014807615"},
    {"Ordnung = 19,  Rang = 19,  Determinante = 1.0590132E39",
     "    0.0083346745   0.00024498511  0.000061424127 -0.00022409646   0.00037648378   0.00018410721  -0.00013041745  -0.00026047598   0.00024533994  0.000024756901   -0.0001558713  -0.00043725533   0.00024498511  0.000061424127 -0.00022409646   0.00037648378   0.00018410721  -0.00013041745  -0.00026047598"},
    {"Ordnung = 20,  Rang = 20,  Determinante = 3.4706101E41",
     "    0.0079354462   0.00021533335   0.00004659459  -0.0002055028   0.00033409552   0.00015904003 -0.00012045609  -0.00024266751   0.00021828579  0.000018921078  -0.00014581396  -0.00039788718   0.00021533335   0.00004659459  -0.0002055028   0.00033409552   0.00015904003 -0.00012045609  -0.00024266751   0.00021828579"},
    {"Ordnung = 21,  Rang = 21,  Determinante = 1.1506399E44",
     "    0.0075775344   0.00019520857  0.000039306825  -0.00018709539   0.00030272606   0.00014258168  -0.00010625619  -0.00022082222   0.00020061093  0.000019293419  -0.00013166214  -0.00035897349   0.00019520857  0.000039306825  -0.00018709539   0.00030272606   0.00014258168  -0.00010625619  -0.00022082222   0.00020061093  0.000019293419"},
    {"Ordnung = 22,  Rang = 22,  Determinante = 3.9029295E46",
     "    0.0072474349   0.00017613129  0.000034809711  -0.00016794161   0.00028062823   0.00012474328 -0.000096338864  -0.00020217305   0.00018632668  0.000023147002  -0.00012417328  -0.00032832271   0.00017613129  0.000034809711  -0.00016794161   0.00028062823   0.00012474328 -0.000096338864  -0.00020217305   0.00018632668  0.000023147002  -0.00012417328"},
    {"Ordnung = 23,  Rang = 23,  Determinante = 1.498669E49",
     "    0.0069592504   0.00015484736  0.000029026182  -0.00014785321   0.00024670249   0.00010923491 -0.000083163868   -0.0001786138   0.00016518471   0.00002147816  -0.00010871787  -0.00028712644   0.00015484736  0.000029026182  -0.00014785321   0.00024670249   0.00010923491 -0.000083163868   -0.0001786138   0.00016518471   0.00002147816  -0.00010871787  -0.00028712644"},
    {"Ordnung = 24,  Rang = 24,  Determinante = 5.5634859E51",
     "    0.0066793128    0.0001475571  0.000027067277 -0.00013932578   0.00023146593   0.00010105055 -0.000080199565  -0.00016197632   0.00015189008  0.000015012269 -0.000097026219   -0.0002651316    0.0001475571  0.000027067277 -0.00013932578   0.00023146593   0.00010105055 -0.000080199565  -0.00016197632   0.00015189008  0.000015012269 -0.000097026219   -0.0002651316    0.0001475571"},
    {"Ordnung = 25,  Rang = 25,  Determinante = 2.209852E54",
     "    0.0064230794   0.00013534456  0.000024044231  -0.00012914833   0.00021405823  0.000092593927 -0.000072058605  -0.00015049971   0.00014210443  0.000014945773 -0.000090323169  -0.00024358731   0.00013534456  0.000024044231  -0.00012914833   0.00021405823  0.000092593927 -0.000072058605  -0.00015049971   0.00014210443  0.000014945773 -0.000090323169  -0.00024358731   0.00013534456  0.000024044231"},
    {"Ordnung = 26,  Rang = 26,  Determinante = 9.4096555E56",
     "    0.0061831745   0.00012669179  0.000019137687  -0.00011730396   0.00019645789  0.000088600617 -0.000067029919  -0.00013647083   0.00013223818  0.000011182785 -0.000082369259   -0.0002270819   0.00012669179  0.000019137687  -0.00011730396   0.00019645789  0.000088600617 -0.000067029919  -0.00013647083   0.00013223818  0.000011182785 -0.000082369259   -0.0002270819   0.00012669179  0.000019137687  -0.00011730396"},
    {"Ordnung = 27,  Rang = 27,  Determinante = 4.0594562E59",
     "    0.0059588505   0.00011713212  0.000022099509  -0.00011245315   0.00018331799  0.000088167019 -0.000063397713  -0.00012477427   0.00011840363  0.000010259706 -0.000073004316  -0.00021398904   0.00011713212  0.000022099509  -0.00011245315   0.00018331799  0.000088167019 -0.000063397713  -0.00012477427   0.00011840363  0.000010259706 -0.000073004316  -0.00021398904   0.00011713212  0.000022099509  -0.00011245315   0.00018331799"},
    {"Ordnung = 28,  Rang = 28,  Determinante = 1.7990015E62",
     "    0.0057532584   0.00010971185  0.000022429997  -0.00010615858   0.00017079988    0.0000828155 -0.000060602954  -0.00011782368   0.00011197036  0.000012346512 -0.000070354653  -0.00019912258   0.00010971185  0.000022429997  -0.00010615858   0.00017079988    0.0000828155 -0.000060602954  -0.00011782368   0.00011197036  0.000012346512 -0.000070354653  -0.00019912258   0.00010971185  0.000022429997  -0.00010615858   0.00017079988    0.0000828155"},
    {"Ordnung = 29,  Rang = 29,  Determinante = 8.2847789E64",
     "    0.0055614552   0.00010065458  0.000021814931 -0.000098009455   0.00015965509  0.000076243448 -0.000056397323  -0.00011239267   0.00010659884  0.000012925836  -0.00006585611  -0.00018567122   0.00010065458  0.000021814931 -0.000098009455   0.00015965509  0.000076243448 -0.000056397323  -0.00011239267   0.00010659884  0.000012925836  -0.00006585611  -0.00018567122   0.00010065458  0.000021814931 -0.000098009455   0.00015965509  0.000076243448 -0.000056397323"},
    {"Ordnung = 30,  Rang = 30,  Determinante = 3.9823571E67",
     "    0.0053797612  0.000096999677   0.00002246289 -0.000090013568   0.00015095553  0.000071422817 -0.000052115996  -0.00010603982  0.000099025425  0.000010815843 -0.000064027778  -0.00017579434  0.000096999677   0.00002246289 -0.000090013568   0.00015095553  0.000071422817 -0.000052115996  -0.00010603982  0.000099025425  0.000010815843 -0.000064027778  -0.00017579434  0.000096999677   0.00002246289 -0.000090013568   0.00015095553  0.000071422817 -0.000052115996  -0.00010603982"},
};
// Products of the family: sizes and the first and last line of the product.
const std::vector<std::tuple<int, int, int, const char*, const char*>> kFamilyProduct = {
    {2, 2, 2, "  2 -18",
     " -2   7"},
    {5, 4, 3, "   0 -20   5",
     " -20   7  16"},
    {25, 25, 25, "   6 -23  29   0   7 -31  12  10 -10   6 -23  29   0   7 -31  12  10 -10   6 -23  29   0   7 -31  12",
     "  -9   5 -26  33   2   7 -33   8  13  -9   5 -26  33   2   7 -33   8  13  -9   5 -26  33   2   7 -33"},
    {25, 7, 13, " -18 -18   9  18   9 -36   9  18   9 -18 -18   9  18",
     "   9 -18 -18   9  18   9 -36   9  18   9 -18 -18   9"},
    {3, 25, 2, "   6 -23",
     "  10  -2"},
};
// The pattern for a regular matrix of order n: three lines of heading, n rows, three lines of
// heading for the inverse, n rows, a blank line and the summary, 2n + 8 lines in all. The tests
// compare these lists whole, so blank lines and padding count as well.
const QStringList kInvUnit3 = {
    "",
    "Matrix:  ",
    "",
    "  1  0  0",
    "  0  1  0",
    "  0  0  1",
    "",
    "Inverse Matrix",
    "",
    "  1  0  0",
    "  0  1  0",
    "  0  0  1",
    "",
    "Ordnung = 3,  Rang = 3,  Determinante = 1"};
// Columns are padded one by one. The width is the longest number without its sign plus two places,
// and a minus takes one of these two. In the second column of the inverse 0.5 needs five places,
// so 1 stands behind four blanks and -0.5 behind one.
const QStringList kInvTwo = {
    "",
    "Matrix:  ",
    "",
    "  1  2",
    "  3  4",
    "",
    "Inverse Matrix",
    "",
    "   -2    1",
    "  1.5 -0.5",
    "",
    "Ordnung = 2,  Rang = 2,  Determinante = -2"};
// When there is no inverse, one sentence takes the place of its heading and rows, and the summary
// follows without a blank line.
const QStringList kInvSingularTwo = {
    "",
    "Matrix:  ",
    "",
    "  1  2",
    "  2  4",
    "",
    "Matrix nicht invertierbar",
    "Ordnung = 2,  Rang = 1,  Determinante = 0"};
// The first column is all zeros, yet the other two are independent. Elimination must go on past a
// column without a pivot to arrive at rank 2.
const QStringList kInvNilpotent = {
    "",
    "Matrix:  ",
    "",
    "  0  1  0",
    "  0  0  1",
    "  0  0  0",
    "",
    "Matrix nicht invertierbar",
    "Ordnung = 3,  Rang = 2,  Determinante = 0"};
// A section without any keys: the order is 3 and empty cells count as 0, which makes rank 0.
const QStringList kInvEmpty = {
    "",
    "Matrix:  ",
    "",
    "  0  0  0",
    "  0  0  0",
    "  0  0  0",
    "",
    "Matrix nicht invertierbar",
    "Ordnung = 3,  Rang = 0,  Determinante = 0"};
// The third row is displayed with eight digits, but the calculation works on the terms that were
// typed. From the rounded values the rows would no longer be dependent.
const QStringList kInvRoundingSingular = {
    "",
    "Matrix:  ",
    "",
    "         0.3         0.2         0.5",
    "         0.2         0.8         0.8",
    "  0.36666667  0.46666667  0.76666667",
    "",
    "Matrix nicht invertierbar",
    "Ordnung = 3,  Rang = 2,  Determinante = 0"};
// The determinant is 0.001 to the fifth power, 1E-15. A test of the determinant against a fixed
// small bound would call this matrix singular.
const QStringList kInvSmallEntries = {
    "",
    "Matrix:  ",
    "",
    "  0.001      0      0      0      0",
    "      0  0.001      0      0      0",
    "      0      0  0.001      0      0",
    "      0      0      0  0.001      0",
    "      0      0      0      0  0.001",
    "",
    "Inverse Matrix",
    "",
    "  1000     0     0     0     0",
    "     0  1000     0     0     0",
    "     0     0  1000     0     0",
    "     0     0     0  1000     0",
    "     0     0     0     0  1000",
    "",
    "Ordnung = 5,  Rang = 5,  Determinante = 1E-15"};
// A 2 x 3 matrix has at most rank 2, so the 3 x 3 product is singular and only the 2 x 2 one can
// be inverted. Its determinant is 14 * 77 - 32 * 32 = 54, and 77/54 gives 1.4259259. The memo ends
// with a blank line when a right inverse closes it.
const QStringList kPseudoWide = {
    "",
    "Matrix A",
    "========",
    "  1  2  3",
    "  4  5  6",
    "",
    "Aᵀ· A",
    "=====",
    "  17  22  27",
    "  22  29  36",
    "  27  36  45",
    "",
    "Aᵀ· A nicht invertierbar",
    "",
    "A · Aᵀ",
    "======",
    "  14  32",
    "  32  77",
    "",
    "( A · Aᵀ )ᐨ¹",
    "============",
    "   1.4259259 -0.59259259",
    " -0.59259259  0.25925926",
    "",
    "Rechtsinverse:  Aᵀ · ( A · Aᵀ )ᐨ¹",
    "=================================",
    " -0.94444444  0.44444444",
    " -0.11111111  0.11111111",
    "  0.72222222 -0.22222222",
    ""};
// The transpose of the wide example, so the two products change places. The left inverse is the
// transpose of the right inverse there, with -0.94444444, -0.11111111 and 0.72222222 now in a row.
// The closing sentence has no blank line after it.
const QStringList kPseudoTall = {
    "",
    "Matrix A",
    "========",
    "  1  4",
    "  2  5",
    "  3  6",
    "",
    "Aᵀ· A",
    "=====",
    "  14  32",
    "  32  77",
    "",
    "( Aᵀ· A )ᐨ¹",
    "===========",
    "   1.4259259 -0.59259259",
    " -0.59259259  0.25925926",
    "",
    "Linksinverse:  ( Aᵀ· A )ᐨ¹· Aᵀ :",
    "================================",
    " -0.94444444 -0.11111111  0.72222222",
    "  0.44444444  0.11111111 -0.22222222",
    "",
    "A · Aᵀ",
    "======",
    "  17  22  27",
    "  22  29  36",
    "  27  36  45",
    "",
    "A · Aᵀ nicht invertierbar"};
// For a regular square matrix both one-sided inverses are the ordinary inverse, here (1 -1; -1 2).
// The two blocks must therefore agree.
const QStringList kPseudoSquare = {
    "",
    "Matrix A",
    "========",
    "  2  1",
    "  1  1",
    "",
    "Aᵀ· A",
    "=====",
    "  5  3",
    "  3  2",
    "",
    "( Aᵀ· A )ᐨ¹",
    "===========",
    "  2 -3",
    " -3  5",
    "",
    "Linksinverse:  ( Aᵀ· A )ᐨ¹· Aᵀ :",
    "================================",
    "  1 -1",
    " -1  2",
    "",
    "A · Aᵀ",
    "======",
    "  5  3",
    "  3  2",
    "",
    "( A · Aᵀ )ᐨ¹",
    "============",
    "  2 -3",
    " -3  5",
    "",
    "Rechtsinverse:  Aᵀ · ( A · Aᵀ )ᐨ¹",
    "=================================",
    "  1 -1",
    " -1  2",
    ""};
// Both products are zero, so both sentences appear and no inverse block is printed.
const QStringList kPseudoZero = {
    "",
    "Matrix A",
    "========",
    "  0  0  0",
    "  0  0  0",
    "  0  0  0",
    "",
    "Aᵀ· A",
    "=====",
    "  0  0  0",
    "  0  0  0",
    "  0  0  0",
    "",
    "Aᵀ· A nicht invertierbar",
    "",
    "A · Aᵀ",
    "======",
    "  0  0  0",
    "  0  0  0",
    "  0  0  0",
    "",
    "A · Aᵀ nicht invertierbar"};
// The second row is a seventh of the first. The second product is (11 11/7; 11/7 11/49), whose
// determinant is exactly 0; with 1/7 rounded first, a tiny remainder could pass for a regular
// matrix.
const QStringList kPseudoDependentRows = {
    "",
    "Matrix A",
    "========",
    "           1           1           3",
    "  0.14285714  0.14285714  0.42857143",
    "",
    "Aᵀ· A",
    "=====",
    "  1.0204082  1.0204082  3.0612245",
    "  1.0204082  1.0204082  3.0612245",
    "  3.0612245  3.0612245  9.1836735",
    "",
    "Aᵀ· A nicht invertierbar",
    "",
    "A · Aᵀ",
    "======",
    "         11  1.5714286",
    "  1.5714286  0.2244898",
    "",
    "A · Aᵀ nicht invertierbar"};
// The entries of the first product are of the size 1E-6 to 1E-5, for instance 0.002^2 + 0.001^2 +
// 0.001^2 = 0.000006, and it is still regular. The second is 5 x 5 but has at most rank 4, as A
// has four columns.
const QStringList kPseudoSmallTall = {
    "",
    "Matrix A",
    "========",
    "  0.002  0.001      0      0",
    "  0.001  0.003  0.001      0",
    "      0  0.001  0.004  0.001",
    "      0      0  0.001  0.005",
    "  0.001      0      0      0",
    "",
    "Aᵀ· A",
    "=====",
    "  0.000006  0.000005  0.000001         0",
    "  0.000005  0.000011  0.000007  0.000001",
    "  0.000001  0.000007  0.000018  0.000009",
    "         0  0.000001  0.000009  0.000026",
    "",
    "( Aᵀ· A )ᐨ¹",
    "===========",
    "  299631.64 -170802.64  56223.342 -12892.594",
    " -170802.64  222566.89 -88018.612  21907.716",
    "  56223.342 -88018.612  102753.01 -32183.017",
    " -12892.594  21907.716 -32183.017  48759.209",
    "",
    "Linksinverse:  ( Aᵀ· A )ᐨ¹· Aᵀ :",
    "================================",
    "  428.46064 -156.55293  41.198139 -8.2396278  299.63164",
    " -119.03839  408.87941 -107.59984  21.519969 -170.80264",
    "  24.428073 -105.07949  290.81039 -58.162078  56.223342",
    " -3.8774719  20.647538 -58.065142  211.61303 -12.892594",
    "",
    "A · Aᵀ",
    "======",
    "  0.000005  0.000005  0.000001         0  0.000002",
    "  0.000005  0.000011  0.000007  0.000001  0.000001",
    "  0.000001  0.000007  0.000018  0.000009         0",
    "         0  0.000001  0.000009  0.000026         0",
    "  0.000002  0.000001         0         0  0.000001",
    "",
    "A · Aᵀ nicht invertierbar"};
// The second product (6 1; 1 14) has determinant 83. The first row of the right inverse is 11/83 =
// 0.13253012 and 17/83 = 0.20481928.
const QStringList kPseudoWide24 = {
    "",
    "Matrix A",
    "========",
    "  1  0  2 -1",
    "  3  1  0  2",
    "",
    "Aᵀ· A",
    "=====",
    "  10  3  2  5",
    "   3  1  0  2",
    "   2  0  4 -2",
    "   5  2 -2  5",
    "",
    "Aᵀ· A nicht invertierbar",
    "",
    "A · Aᵀ",
    "======",
    "  6   1",
    "  1  14",
    "",
    "( A · Aᵀ )ᐨ¹",
    "============",
    "    0.1686747 -0.012048193",
    " -0.012048193  0.072289157",
    "",
    "Rechtsinverse:  Aᵀ · ( A · Aᵀ )ᐨ¹",
    "=================================",
    "   0.13253012   0.20481928",
    " -0.012048193  0.072289157",
    "    0.3373494 -0.024096386",
    "  -0.19277108   0.15662651",
    ""};
// The first entry is 3 + 2/9 - 2 = 1.2222222, and below it stands -2/3 - 1/2 = -1.1666667. Here
// the columns differ in width, since each is padded for its own longest number.
const QStringList kProductTwoThree = {
    "",
    "1. Matrix",
    "",
    "  1  0.33333333    2",
    "  0          -1  0.5",
    "",
    "2. Matrix",
    "",
    "           3  1",
    "  0.66666667  0",
    "          -1  4",
    "",
    "Produktmatrix",
    "",
    "  1.2222222  9",
    " -1.1666667  2"};

}  // namespace

// The tests build a section as text, hand it to the driver in its own process and compare the
// printed memo. The builders above produce the sections and the constants the lines to be printed.
// Exact wording and spacing matter in many cases; where just a number is in question, only the
// last lines are compared.
class VecMatSheetrunTest : public QObject {
  Q_OBJECT
  QTemporaryDir dir_;

  QStringList Run(const QByteArray& content, const char* section, const char* page = "2") {
    // One file name serves all cases, because the driver has finished before its lines are
    // returned. Page 2 is the result page of the worksheets except for the matrix product, which
    // has its second factor there and its result on page 3.
    const QString file = dir_.filePath(QStringLiteral("vecmat.dat"));
    WriteFile(file, content);
    return DriverLines(QStringLiteral(ZF_SHEETRUN), {file, QString::fromLatin1(section), QString::fromLatin1(page)});
  }

 private slots:
  void demonstrationExamples_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("last");
    // The data are in the demonstration file named by the build, so a change of that file also
    // needs new last lines here.
    QTest::newRow("sprod") << "sprod" << "2" << "eingeschlossener Winkel    = 134.51277°";
    QTest::newRow("vprod") << "vprod" << "2" << "         |  7 |";
    QTest::newRow("spat") << "spat" << "2" << "  ( a x b ) · c = -130";
    QTest::newRow("linkom") << "linkom" << "2" << "  a = 1  b = 2  c = 3";
    QTest::newRow("matinv") << "matinv" << "2" << "Ordnung = 3,  Rang = 3,  Determinante = 263";
    QTest::newRow("matmul") << "matmul" << "3" << "  15  8";
    QTest::newRow("pseudo") << "pseudo" << "2" << "A · Aᵀ nicht invertierbar";
  }
  void demonstrationExamples() {
    QFETCH(QString, section);
    QFETCH(QString, page);
    QFETCH(QString, last);
    const QStringList lines =
        DriverLines(QStringLiteral(ZF_SHEETRUN),
                    {QStringLiteral(ZF_DEMO_DAT), section, page});
    // This comes first because back() needs a list that is not empty, and because a message line
    // in the failure text says more than a difference in the last line.
    QVERIFY2(!lines.isEmpty() && !lines.first().startsWith(QStringLiteral("MESSAGE")),
             qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(lines.back(), last);
  }

  void everySectionRoundTrips_data() {
    QTest::addColumn<QByteArray>("section");
    // Terms, a bracketed number and empty values are mixed in on purpose: saving must write the
    // typed text, not its value, so (6) does not become 6 and 5e3 does not become 5000.
    QTest::newRow("sprod") << QByteArray("[sprod]\nax=1\nay=sqrt(2)\naz=-3\nbx=\nby=2*pi\nbz=0.5\n");
    QTest::newRow("vprod") << QByteArray("[vprod]\nax=1\nay=2\naz=3\nbx=4\nby=5e3\nbz=(6)\n");
    QTest::newRow("spat") << QByteArray("[spat]\nax=1\nay=0\naz=0\nbx=0\nby=1\nbz=0\ncx=0\ncy=0\ncz=1/3\n");
    // The value x is no number. It survives because loading and saving move texts and do not
    // calculate.
    QTest::newRow("linkom") << QByteArray("[linkom]\nax=1\nay=2\naz=3\nbx=4\nby=5\nbz=6\ncx=7\ncy=8\ncz=9\ndx=x\ndy=\ndz=-1\n");
    // The keys stand in the order in which they are saved, with empty cells included, as the files
    // are compared as a whole.
    QTest::newRow("matinv") << QByteArray("[matinv]\nn=2\na0101=1/3\na0102=sin(1)\na0201=\na0202=4\n");
    QTest::newRow("matmul") << QByteArray("[matmul]\nn=2\nm=3\nl=2\na0101=1\na0102=2\na0103=3\na0201=4\n"
                                          "a0202=5\na0203=6\nb0101=7\nb0102=8\nb0201=9\nb0202=1/2\nb0301=\nb0302=-1\n");
    QTest::newRow("pseudo") << QByteArray("[pseudo]\nn=2\nm=4\na0101=1\na0102=2\na0103=3\na0104=4\n"
                                          "a0201=5\na0202=6\na0203=7\na0204=2^3\n");
  }
  // Loaded and saved again by the driver, each section comes back as it was typed.
  void everySectionRoundTrips() {
    QFETCH(QByteArray, section);
    const QString in = dir_.filePath(QStringLiteral("in.dat")), out = dir_.filePath(QStringLiteral("out.dat"));
    WriteFile(in, section);
    // Without this a file from the row before could be read if the driver wrote nothing.
    QFile::remove(out);
    // Starts at a value other than success, so the 0 checked below must come from the driver.
    int code = -1;
    // The section name is cut from the header: in "[matinv]" the closing bracket has index 7, so
    // six characters are taken from index 1. Page 1 is the input page, which needs no valid terms.
    DriverLines(QStringLiteral(ZF_SHEETRUN),
                {QStringLiteral("--save"), out, in, QString::fromUtf8(section.mid(1, section.indexOf(']') - 1)),
                 QStringLiteral("1")}, &code);
    QCOMPARE(code, 0);
    QCOMPARE(ReadFile(out).replace('\r', ""), section);
  }



  void scalarProduct_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("lines");
    // The complete memo: the two vectors side by side, the product, both lengths and the angle. A
    // negative component such as -2 uses the blank after the bar.
    QTest::newRow("perpendicular") << QStringList{"1", "0", "0", "0", "1", "0"}
        << QStringList{"", "   ->  | 1 |   ->  | 0 |", "   a = | 0 |   b = | 1 |",
                       "       | 0 |       | 0 |", "", "Skalarprodukt der Vektoren = 0", "",
                       "Länge des ersten Vektors   = 1", "", "Länge des zweiten Vektors  = 1", "",
                       "eingeschlossener Winkel    = 90°"};
    // The cosine of antiparallel vectors may round below -1: still 180°.
    QTest::newRow("antiparallel") << QStringList{"1", "1", "3", "-2", "-2", "-6"}
        << QStringList{"", "   ->  | 1 |   ->  |-2 |", "   a = | 1 |   b = |-2 |",
                       "       | 3 |       |-6 |", "", "Skalarprodukt der Vektoren = -22", "",
                       "Länge des ersten Vektors   = 3.3166248", "",
                       "Länge des zweiten Vektors  = 6.6332496", "",
                       "eingeschlossener Winkel    = 180°"};
    // A vector of length 0 forms no angle, so the memo stops after the second length instead of
    // dividing by zero.
    QTest::newRow("empty fields") << QStringList{"", "", "", "", "", ""}
        << QStringList{"", "   ->  | 0 |   ->  | 0 |", "   a = | 0 |   b = | 0 |",
                       "       | 0 |       | 0 |", "", "Skalarprodukt der Vektoren = 0", "",
                       "Länge des ersten Vektors   = 0", "", "Länge des zweiten Vektors  = 0"};
  }
  void scalarProduct() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, lines);
    QCOMPARE(Run(VectorSection("sprod", "ab", values), "sprod"), lines);
  }

  void scalarProductAngles_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("angle");
    QTest::newRow("parallel") << QStringList{"1", "0", "0", "2", "0", "0"} << "0°";
    QTest::newRow("opposite") << QStringList{"1", "0", "0", "-1", "0", "0"} << "180°";
    // The product is 32 and the squared lengths are 14 and 77; the cosine 32 / sqrt(1078) is about
    // 0.9746.
    QTest::newRow("general") << QStringList{"1", "2", "3", "4", "5", "6"} << "12.933154°";
    // The tangent of the angle is 0.001. Its cosine differs from 1 by only about 5E-7, so a cosine
    // rounded to the digits of the memo would spoil the angle.
    QTest::newRow("nearly parallel") << QStringList{"1", "0", "0", "1", "0.001", "0"} << "0.05729576°";
    // The first length is irrational and typed as a term, but the angle must still come out as a
    // plain 45.
    QTest::newRow("terms") << QStringList{"sqrt(2)", "0", "0", "1", "1", "0"} << "45°";
  }
  void scalarProductAngles() {
    QFETCH(QStringList, values);
    QFETCH(QString, angle);
    const QStringList lines = Run(VectorSection("sprod", "ab", values), "sprod");
    QCOMPARE(lines.back(), "eingeschlossener Winkel    = " + angle);
  }

  void vectorAndTripleProducts() {
    // The first two unit vectors give the third, with length 1.
    QCOMPARE(Run(VectorSection("vprod", "ab", {"1", "0", "0", "0", "1", "0"}), "vprod"),
             (QStringList{"", "     ->  | 1 |     ->  | 0 |", "     a = | 0 |     b = | 1 |",
                          "         | 0 |         | 0 |", "", " ->  ->  | 0 |    ->  ->  ",
                          " a x b = | 0 |   |a x b|= 1", "         | 1 |"}));
    // The second vector is twice the first, so the product vanishes. The first five lines, which
    // only show the two vectors, are skipped.
    QCOMPARE(Run(VectorSection("vprod", "ab", {"1", "2", "3", "2", "4", "6"}), "vprod").mid(5),
             (QStringList{" ->  ->  | 0 |    ->  ->  ", " a x b = | 0 |   |a x b|= 0",
                          "         | 0 |"}));
    QCOMPARE(Run(VectorSection("spat", "abc", {"1", "0", "0", "0", "1", "0", "0", "0", "1"}), "spat"),
             (QStringList{"", "  ->  | 1 |     ->  | 0 |   ->  | 0 |",
                          "  a = | 0 |     b = | 1 |   c = | 0 |",
                          "      | 0 |         | 0 |       | 1 |", "", "    ->  ->    ->  ",
                          "  ( a x b ) · c = 1"}));
    // These vectors are dependent, as the first and third add up to twice the second, so the
    // volume must be an exact 0 without rounding noise.
    QCOMPARE(Run(VectorSection("spat", "abc", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}), "spat").back(),
             QStringLiteral("  ( a x b ) · c = 0"));
  }

  void linearCombination_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("tail");
    QTest::newRow("unit vectors") << QStringList{"1", "0", "0", "0", "1", "0", "0", "0", "1", "2", "3", "4"}
                                  << QStringList{"Lösung :", "  a = 2  b = 3  c = 4"};
    QTest::newRow("ones") << QStringList{"1", "1", "0", "0", "1", "1", "1", "0", "1", "2", "2", "2"}
                          << QStringList{"Lösung :", "  a = 1  b = 1  c = 1"};
    // Twelve empty fields are four zero vectors, and zero vectors are dependent even though d = 0
    // could be combined from them.
    QTest::newRow("empty") << QStringList(12, QString()) << QStringList{"", "Die Vektoren sind linear abhängig"};
    // d is twice the first vector and so could be reached, but with u = v the coefficients are not
    // unique. Dependence is reported regardless of d.
    QTest::newRow("two equal") << QStringList{"1", "2", "3", "1", "2", "3", "0", "1", "0", "2", "4", "6"}
                               << QStringList{"", "Die Vektoren sind linear abhängig"};
    // The columns (1, 2, 3), (4, 5, 6), (7, 8, 10) and d = (2, -1, 5) give 13/3, -49/3, 9 at
    // any scale; dependent vectors are dependent at any scale, also where the rounding of their
    // components leaves noise of that scale.
    const auto scaled = [](const char* factor, std::initializer_list<const char*> values) {
      // The factor is attached as text: 10 and e-16 give 10e-16. The values reach the driver as
      // typed decimals and are not rounded here beforehand.
      QStringList l;
      for (const char* v : values) l << QString::fromLatin1(v) + QLatin1String(factor);
      return l;
    };
    const QStringList regular{"Lösung :", "  a = 4.3333333  b = -16.333333  c = 9"};
    const QStringList dependent{"", "Die Vektoren sind linear abhängig"};
    QTest::newRow("scale 1E9") << scaled("e9", {"1", "2", "3", "4", "5", "6", "7", "8", "10", "2", "-1", "5"})
                               << regular;
    QTest::newRow("scale 1E-16") << scaled("e-16", {"1", "2", "3", "4", "5", "6", "7", "8", "10", "2", "-1", "5"})
                                 << regular;
    QTest::newRow("dependent, scale 1E-16")
        << scaled("e-16", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "2", "-1", "5"}) << dependent;
    // The third vector repeats the terms of the first two with a plus between them. Thirds,
    // sevenths and elevenths have no finite decimal form, so rounded components would miss the sum
    // by a small amount that looks large beside 1.
    QTest::newRow("dependent up to rounding, scale 1E9")
        << QStringList{"1e9/3", "2e9/3", "1e9", "1e9/7", "1e9/5", "1e9/11",
                       "1e9/3+1e9/7", "2e9/3+1e9/5", "1e9+1e9/11", "1", "0", "0"}
        << dependent;
    // w = u + v but for 1E-14 in its last component, d = u + v + w: independent, a = b = c = 1.
    QTest::newRow("apart in the 15th digit")
        << QStringList{"1", "1", "1", "1", "2", "3", "2", "3", "4.00000000000001", "4", "6", "8.00000000000001"}
        << QStringList{"Lösung :", "  a = 1  b = 1  c = 1"};
  }
  void linearCombination() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, tail);
    const QStringList lines = Run(VectorSection("linkom", "abcd", values), "linkom");
    // The last two lines tell the cases apart: a solution stands below its heading, the sentence
    // on dependence below a blank line.
    QCOMPARE(lines.mid(lines.size() - 2), tail);
  }

  void badFieldShowsMessage22() {
    // Division by zero counts as a bad field like an incomplete term. The message is then the only
    // output, without a part of the memo.
    QCOMPARE(Run(VectorSection("sprod", "ab", {"1", "2", "1/0"}), "sprod"),
             QStringList{"MESSAGE 22: Unzulässige Eingabe"});
    QCOMPARE(Run(MatInvSection({{"1", "2"}, {"3", "x+"}}), "matinv"),
             QStringList{"MESSAGE 22: Unzulässige Eingabe"});
  }

  void inversion_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("unit matrix") << MatInvSection(Whole({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}})) << kInvUnit3;
    QTest::newRow("order 2") << MatInvSection(Whole({{1, 2}, {3, 4}})) << kInvTwo;
    QTest::newRow("singular") << MatInvSection(Whole({{1, 2}, {2, 4}})) << kInvSingularTwo;
    QTest::newRow("ones above the diagonal") << MatInvSection(Whole({{0, 1, 0}, {0, 0, 1}, {0, 0, 0}}))
                                             << kInvNilpotent;
    // No builder is used here, because it would write the zeros and the order into the section;
    // the point is what the worksheet takes when both are absent.
    QTest::newRow("empty grid") << QByteArray("[matinv]\n") << kInvEmpty;
    // Singular but for the rounding of its terms: the third row is the first plus a third of
    // the second.
    QTest::newRow("dependent up to rounding")
        << MatInvSection({{"0.3", "0.2", "0.5"}, {"0.2", "0.8", "0.8"},
                          {"0.3+0.2/3", "0.2+0.8/3", "0.5+0.8/3"}})
        << kInvRoundingSingular;
    // Small entries are no sign of singularity.
    Cells small(5, QStringList(5, QStringLiteral("0")));
    // Only the diagonal is changed; the other cells keep the text 0 they were created with.
    for (int i = 0; i < 5; ++i) small[i][i] = QStringLiteral("0.001");
    QTest::newRow("small entries") << MatInvSection(small) << kInvSmallEntries;
  }
  void inversion() {
    QFETCH(QByteArray, section);
    QFETCH(QStringList, lines);
    QCOMPARE(Run(section, "matinv"), lines);
  }

  // Entries apart beyond 15 digits are apart: [[1, 1], [1, 1 + 1E-15]] has the inverse
  // [[1E15 + 1, -1E15], [-1E15, 1E15]].
  void inversionBeyondFifteenDigits() {
    const QStringList lines = Run(MatInvSection({{"1", "1"}, {"1", "1.000000000000001"}}), "matinv");
    // The last four lines are the two rows of the inverse, a blank and the summary. The first
    // entry, 1E15 + 1, is shown as 1E15 because the memo rounds to eight digits.
    QCOMPARE(lines.mid(lines.size() - 4),
             (QStringList{"  1E15 -1E15", " -1E15  1E15", "", "Ordnung = 2,  Rang = 2,  Determinante = 1E-15"}));
    // A double cannot tell 1.00000000000000001 from 1, so with such numbers the matrix would be
    // singular. The determinant 1E-17 appears only if the typed digits are read exactly.
    QCOMPARE(Run(MatInvSection({{"1", "1"}, {"1", "1.00000000000000001"}}), "matinv").back(),
             QStringLiteral("Ordnung = 2,  Rang = 2,  Determinante = 1E-17"));
  }

  // The same 3x3 matrix and right-hand side in linear systems, in linear combination (its
  // columns as u, v, w, the right-hand side as d) and in matrix inversion: one rank, one
  // solvability, the exact solution and determinant.
  void oneRankInEveryWorksheet() {
    // A copy of the shared list, so that the extra system is added for this test alone.
    std::vector<linear_cases::TSystem> systems = linear_cases::kThreeByThree;
    systems.push_back(linear_cases::WithThirdUnknown(linear_cases::kSinPi));
    for (const linear_cases::TSystem& sys : systems) {
      const QString name = QString::fromUtf8(sys.name);
      // The outer loop runs over the columns, since the worksheet expects whole vectors. For j = 3
      // it is the right-hand side, which becomes d, and the list ends with 12 texts.
      QStringList vectors;  // u, v, w, d: the columns
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 3; ++i) vectors << QString::fromUtf8(sys.rows[i][j]);
      Cells matrix(3);
      // The same cells again, now row by row and without the right-hand side. All three worksheets
      // thus receive identical terms.
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) matrix[i] << QString::fromUtf8(sys.rows[i][j]);

      const QString lgs = Run(QByteArray::fromStdString(linear_cases::LgsSection(sys.rows)), "lgs").back();
      const QString linkom = Run(VectorSection("linkom", "abcd", vectors), "linkom").back();
      const QString matinv = Run(MatInvSection(matrix), "matinv").back();

      QCOMPARE(matinv, QStringLiteral("Ordnung = 3,  Rang = %1,  Determinante = %2").arg(sys.rank).arg(QString::fromUtf8(sys.det)));
      // Compares two truth values, so it fails both when dependent vectors get a solution and when
      // independent ones are called dependent.
      QVERIFY2((linkom == QStringLiteral("Die Vektoren sind linear abhängig")) == (sys.rank < 3),
               qPrintable(name + ": " + linkom));
      QCOMPARE(lgs, QString::fromUtf8(sys.line));
    }
  }

  // A regular matrix of tiny entries shows them, its inverse and its determinant as they are,
  // not as 0 beside "Rang = n".
  void tinyEntriesKeepTheirValues() {
    Cells diagonal(4, QStringList(4, QStringLiteral("0")));
    for (int i = 0; i < 4; ++i) diagonal[i][i] = QStringLiteral("1e-5");
    // The product of four entries 1E-5.
    QCOMPARE(Run(MatInvSection(diagonal), "matinv").back(), QStringLiteral("Ordnung = 4,  Rang = 4,  Determinante = 1E-20"));
    // Exponent form is used in the memo too: the inverse of 2E-20 is 5E19, and the determinant is
    // 1E-20 * 2E-20 = 2E-40.
    QCOMPARE(Run(MatInvSection({{"1e-20", "0"}, {"0", "2e-20"}}), "matinv"),
             (QStringList{"", "Matrix:  ", "", "  1E-20      0", "      0  2E-20", "", "Inverse Matrix", "",
                          "  1E20     0", "     0  5E19", "", "Ordnung = 2,  Rang = 2,  Determinante = 2E-40"}));
  }

  void inversionOrders2To30() {
    for (int n = 2; n <= 30; ++n) {
      const QStringList lines = Run(MatInvSection(FamilyMatrix(n)), "matinv");
      // Checked before the lines are indexed. A memo that reports no inverse is shorter and would
      // make the indexes below wrong.
      QCOMPARE(lines.size(), 2 * n + 8);
      // Three heading lines, n rows and a blank come before this line. The first row of the
      // inverse follows two lines later, at n + 6.
      QCOMPARE(lines[n + 4], QStringLiteral("Inverse Matrix"));
      // The table starts with order 2, hence the offset; a wider loop needs more entries in it.
      QCOMPARE(lines[n + 6], QString::fromUtf8(kFamilyInverse[n - 2].second));
      QCOMPARE(lines.back(), QString::fromUtf8(kFamilyInverse[n - 2].first));
    }
  }

  void products() {
    QCOMPARE(Run(MatMulSection({{"1", "1/3", "2"}, {"0", "-1", "1/2"}},
                               {{"3", "1"}, {"2/3", "0"}, {"-1", "4"}}), "matmul", "3"),
             kProductTwoThree);
    // Products of typed decimals that cancel to their last digit are exact: 3E-16, not the
    // rounding of the factors (3.0000552E-16), and 0.1·0.3 − 0.2·0.15 is 0.
    const QStringList cancelling = Run(MatMulSection({{"0.333333333333333", "-0.333333333333332"}, {"0.1", "0.2"}},
                                                     {{"0.3", "0.3"}, {"0.3", "-0.15"}}),
                                       "matmul", "3");
    // The first entry is 0.3 * (0.333333333333333 - 0.333333333333332) = 0.3 * 1E-15. The second
    // row is 0.03 + 0.06 and 0.03 - 0.03.
    QCOMPARE(cancelling.mid(cancelling.size() - 2), QStringList({"  3E-16  0.15", "   0.09     0"}));
    // The sizes are rows of the first factor, common size and columns of the second, the same
    // order as n, m and l in the section. The common size must be passed to both factors.
    for (const auto& [nz, mz, lz, first, last] : kFamilyProduct) {
      const QStringList lines =
          Run(MatMulSection(FamilyFactor(nz, mz, 3, 5, 7, 3), FamilyFactor(mz, lz, 2, 7, 9, 4)),
              "matmul", "3");
      // The memo holds nz rows of the first factor, mz of the second and nz of the product, with
      // three heading lines before each block.
      QCOMPARE(lines.size(), 2 * nz + mz + 9);
      // The product closes the memo, so its first row is nz lines from the end.
      QCOMPARE(lines[lines.size() - nz], QString::fromUtf8(first));
      QCOMPARE(lines.back(), QString::fromUtf8(last));
    }
  }

  void pseudoInverses_data() {
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("wide: right inverse") << PseudoSection(Whole({{1, 2, 3}, {4, 5, 6}})) << kPseudoWide;
    QTest::newRow("tall: left inverse") << PseudoSection(Whole({{1, 4}, {2, 5}, {3, 6}})) << kPseudoTall;
    QTest::newRow("square: both") << PseudoSection(Whole({{2, 1}, {1, 1}})) << kPseudoSquare;
    // Without sizes the grid is 3 x 3 and all cells are empty.
    QTest::newRow("zero: neither") << QByteArray("[pseudo]\n") << kPseudoZero;
    QTest::newRow("wide 2 x 4") << PseudoSection(Whole({{1, 0, 2, -1}, {3, 1, 0, 2}})) << kPseudoWide24;
    // Dependent rows up to the rounding of 1/7: neither Gram matrix is regular.
    QTest::newRow("dependent rows")
        << PseudoSection({{"1", "1", "3"}, {"1/7", "1/7", "3/7"}}) << kPseudoDependentRows;
    // Small entries of full column rank keep their left inverse.
    Cells small;
    for (const auto& row : std::vector<std::vector<int>>{{2, 1, 0, 0}, {1, 3, 1, 0}, {0, 1, 4, 1},
                                                         {0, 0, 1, 5}, {1, 0, 0, 0}}) {
      small.emplace_back();
      // The cells are terms such as 0.001*2, so the driver forms the small numbers itself, and the
      // whole factors in the table stay easy to read.
      for (int v : row) small.back() << QStringLiteral("0.001*%1").arg(v);
    }
    QTest::newRow("small tall") << PseudoSection(small) << kPseudoSmallTall;
  }
  void pseudoInverses() {
    QFETCH(QByteArray, section);
    QFETCH(QStringList, lines);
    // Compared in full, as the order of the blocks and the choice between an inverse and the
    // sentence saying there is none are what these cases are about.
    QCOMPARE(Run(section, "pseudo"), lines);
  }
};

QTEST_MAIN(VecMatSheetrunTest)
#include "VecMatSheetrunTest.moc"
