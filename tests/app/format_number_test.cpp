/*
 * Checks two number formats that use a decimal comma, with one row of test data per case. The
 * first rounds to a given count of decimals and drops trailing zeros behind the comma; the second
 * writes as many digits as the value needs to be read back.
 */
#include <QTest>

#include "app/format_number.h"

using morvanta::app::FormatExact;
using morvanta::app::FormatNumber;

class FormatNumberTest : public QObject {
  Q_OBJECT

 private slots:
  void formatsAsTheWindowShows_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 50.0 << 1 << "50";
    QTest::newRow("one decimal") << 52.5 << 1 << "52,5";
    QTest::newRow("rounded down") << 47.61904761904762 << 1 << "47,6";
    QTest::newRow("two decimals") << 59.662783394726 << 2 << "59,66";
    QTest::newRow("two decimals down") << 21.814834380543 << 2 << "21,81";
    QTest::newRow("trailing zero") << 2.5 << 2 << "2,5";
    QTest::newRow("rounds up to whole") << 2.999 << 2 << "3";
    // Rounded to one decimal this is minus zero; the sign must go, or the window would show -0.
    QTest::newRow("negative zero") << -0.04 << 1 << "0";
    QTest::newRow("negative") << -3.14159 << 2 << "-3,14";
    // Zeros are dropped only behind a comma: 100 must not shrink to 1.
    QTest::newRow("no decimals keeps zeros") << 100.0 << 0 << "100";
    QTest::newRow("zero") << 0.0 << 2 << "0";
    QTest::newRow("large") << 123456789.0 << 1 << "123456789";
  }
  void formatsAsTheWindowShows() {
    QFETCH(double, x);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(FormatNumber(x, decimals), text);
  }

  // What the angle fields show: every digit the value needs, and not one more.
  void exactFormReadsBackTheSameValue_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 43.0 << "43";
    QTest::newRow("half") << 22.5 << "22,5";
    QTest::newRow("tenth") << 12.1 << "12,1";
    QTest::newRow("sum off by one unit") << 0.1 + 0.2 << "0,30000000000000004";
    // Small values are written out in full, without an exponent.
    QTest::newRow("small") << 1e-7 << "0,0000001";
    QTest::newRow("zero") << 0.0 << "0";
  }
  void exactFormReadsBackTheSameValue() {
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(FormatExact(x), text);
    QCOMPARE(QString(text).replace(',', '.').toDouble(), x);
  }
};

QTEST_GUILESS_MAIN(FormatNumberTest)
#include "format_number_test.moc"
