#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "adapters/odbc/ConnectionString.h"
#include "adapters/odbc/OdbcConnection.h"
#include "adapters/sqlite/SqliteConnection.h"
#include "platform/RuntimeError.h"
#include "tests/sqlite/RunRows.h"
#include "tests/support/DataSources.h"
#include "tests/support/Matchers.h"
#include "tests/support/Opened.h"
#include "tests/support/StatementError.h"
#include "tests/support/TempFolder.h"

// On the file database's driver, which every machine that builds this has.

namespace quorvane::test {
namespace {

using odbc::OdbcConnection;

/// Why that string opens nothing.
std::string OpeningTold(const std::string& string) {
  OdbcConnection none(string, "");
  auto told = StatementError([&] { none.Open(); });
  EXPECT_FALSE(none.IsOpen());
  return told;
}

class OdbcConnectionTest : public testing::Test {
 protected:
  OdbcConnectionTest() {
    Opened<sqlite::SqliteConnection> maker(path, "", sqlite::OpenMode::Create);
    maker.Execute("CREATE TABLE T (a INTEGER, b TEXT)");
    con.Open();
  }

  std::vector<std::string> Rows(const std::string& statement) { return RunRows(con, statement); }

  TempFolder folder;
  std::string path = folder / "a.sqlite";
  std::string text = "Driver=SQLite3;Database=" + path;
  OdbcConnection con{text, ""};
};

TEST_F(OdbcConnectionTest, TellsWhatItReaches) {
  OdbcConnection fresh(text, "centro");
  EXPECT_EQ(fresh.Name(), "centro");
  EXPECT_FALSE(fresh.IsOpen());
  EXPECT_EQ(fresh.ReachedEngine(), sqltext::Engine::Unknown);
  EXPECT_EQ(fresh.DataSource(), path);
  fresh.Open();
  fresh.Open();
  EXPECT_TRUE(fresh.IsOpen());
  EXPECT_EQ(fresh.ReachedEngine(), sqltext::Engine::Sqlite);
  EXPECT_EQ(fresh.DataSource(), path);
  fresh.Close();
  fresh.Close();
  EXPECT_FALSE(fresh.IsOpen());
  EXPECT_EQ(fresh.ReachedEngine(), sqltext::Engine::Sqlite);
}

TEST_F(OdbcConnectionTest, AServersNameIsTheDataSource) {
  EXPECT_EQ(OdbcConnection("Driver=FreeTDS;Server=escuela;Database=Centro", "").DataSource(),
            "escuela");
  EXPECT_EQ(OdbcConnection("DSN=Centro", "").DataSource(), "Centro");
  EXPECT_EQ(OdbcConnection("", "").DataSource(), "");
}

TEST_F(OdbcConnectionTest, AClosedOneRunsNothing) {
  con.Close();
  EXPECT_THAT([&] { con.Execute("SELECT 1"); },
              testing::Throws<RuntimeError>(testing::Property(&RuntimeError::Number, 3704)));
}

TEST_F(OdbcConnectionTest, ValuesKeepTheirKinds) {
  con.Execute(
      "CREATE TABLE V (i int, t tinyint, s smallint, g bigint, b bit, f float, x varchar(9),"
      " d date, n decimal(9,2))");
  con.Execute(
      "INSERT INTO V VALUES (-2147483648, 255, -32768, 9007199254740993, -1, 2.5, '007', "
      "'2026/03/01', 1.25), (NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
  const auto rows = con.Execute("SELECT * FROM V");
  EXPECT_THAT(rows.Names(), ElementsAre("i", "t", "s", "g", "b", "f", "x", "d", "n"));
  EXPECT_TRUE(rows.Fields("x").IsText());
  EXPECT_THAT(Rows("SELECT * FROM V"),
              ElementsAre("-2147483648|255|-32768|9007199254740993|-1|2.5|007|2026/03/01|1.25",
                          "NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"));
}

// The file database lets any column hold any value.
TEST_F(OdbcConnectionTest, ATextInAColumnOfNumbersStaysOne) {
  con.Execute("INSERT INTO T VALUES ('doce', 12), ('', NULL)");
  EXPECT_THAT(Rows("SELECT * FROM T"), ElementsAre("doce|12", "|NULL"));
}

TEST_F(OdbcConnectionTest, TextsOfAnyLengthComeWhole) {
  for (const std::string letter : {"a", "ñ", "😀"})
    for (const auto count : {0, 1, 255, 256, 511, 512, 1023, 1024, 1025, 2048, 40000}) {
      std::string written;
      for (auto i = 0; i < count; ++i) written += letter;
      con.Execute("DELETE FROM T");
      con.Execute("INSERT INTO T VALUES (1, '" + written + "')");
      EXPECT_EQ(con.Execute("SELECT b FROM T").Fields(0).Text(), written) << letter << count;
    }
}

TEST_F(OdbcConnectionTest, LettersOfAnyAlphabetGoThereAndBack) {
  const std::string all = "Íñigo Ñúñez Çelik Ωμέγα Дмитрий שלום 你好 😀🇪🇸 {a} ? ''x'' [y] \"z\"";
  con.Execute("INSERT INTO T VALUES (1, '" + all + "')");
  auto rows = con.Execute("SELECT b AS [Año] FROM T");
  EXPECT_THAT(rows.Names(), ElementsAre("Año"));
  EXPECT_EQ(rows.Fields("Año").Text(),
            "Íñigo Ñúñez Çelik Ωμέγα Дмитрий שלום 你好 😀🇪🇸 {a} ? 'x' [y] \"z\"");
}

TEST_F(OdbcConnectionTest, ARecordsetOutlivesWhatComesLater) {
  con.Execute("INSERT INTO T VALUES (1,'uno'), (2,'dos'), (3,'tres')");
  auto rows = con.Execute("SELECT a, b FROM T ORDER BY a");
  con.Execute("DELETE FROM T");
  con.Close();
  EXPECT_EQ(rows.RecordCount(), 3U);
  rows.MoveNext();
  rows.MovePrevious();
  rows.Filter("a=3");
  EXPECT_EQ(rows.Fields("B").Text(), "tres");
}

TEST_F(OdbcConnectionTest, AStatementWithoutColumnsGivesAClosedOne) {
  for (const auto* const statement :
       {"INSERT INTO T VALUES (1,'a')", "UPDATE T SET b='b'", "DELETE FROM T WHERE a=9",
        "DELETE FROM T", "CREATE TABLE U (a int)", "DROP TABLE U"})
    EXPECT_FALSE(con.Execute(statement).IsOpen()) << statement;
  const auto none = con.Execute("SELECT * FROM T");
  EXPECT_TRUE(none.IsOpen() && none.Eof());
  EXPECT_THAT(none.Names(), ElementsAre("a", "b"));
}

TEST_F(OdbcConnectionTest, JoinsTextsAndNestedTablesAsTheFileDatabaseDoes) {
  EXPECT_THAT(Rows("SELECT 'a' + ', ' + 'b', 1+2"), ElementsAre("a, b|3"));
  con.Execute("INSERT INTO T VALUES (1,'uno')");
  EXPECT_THAT(Rows("SELECT T.b FROM T LEFT JOIN (T AS X LEFT JOIN T AS Y ON Y.a=X.a) ON X.a=T.a"),
              ElementsAre("uno"));
}

TEST_F(OdbcConnectionTest, AFailureTellsStateTextAndNumber) {
  EXPECT_EQ(StatementError([&] { con.Execute("SELECT * FROM Señales"); }),
            "[HY000] no such table: Señales (1)");
  EXPECT_THAT(StatementError([&] { con.Execute("SELEC"); }), StartsWith("[HY000] near \"SELEC\""));
  EXPECT_TRUE(con.IsOpen());
  EXPECT_THAT(Rows("SELECT 1"), ElementsAre("1"));
}

TEST_F(OdbcConnectionTest, AFailedOneLeavesWhatWasWritten) {
  con.Execute("CREATE TABLE K (k INTEGER PRIMARY KEY)");
  con.Execute("INSERT INTO K VALUES (1)");
  EXPECT_THAT(StatementError([&] { con.Execute("INSERT INTO K VALUES (1)"); }),
              HasSubstr("UNIQUE"));
  Opened<sqlite::SqliteConnection> other(path, "");
  EXPECT_THAT(RunRows(other, "SELECT * FROM K"), ElementsAre("1"));
}

TEST_F(OdbcConnectionTest, AFileThatIsNotThereIsNotMade) {
  const auto missing = folder / "otra.sqlite";
  EXPECT_THAT(OpeningTold("Driver=SQLite3;PWD=secreto;Database=" + missing),
              AllOf(StartsWith("No se puede conectar con la base de datos: [HY000] "),
                    Not(HasSubstr("secreto"))));
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(OdbcConnectionTest, SaysWhatToDoAboutADriverThatIsNotThere) {
  for (const auto* const nobody : {"Driver=NoHayTal;Server=x", "DSN=NoHayTal", "", "x"})
    EXPECT_THAT(OpeningTold(nobody), HasSubstr("odbcinst -q -d")) << nobody;
}

TEST_F(OdbcConnectionTest, SaysWhatIsSupportedToWhoNamesAnother) {
  const auto* const supported = ". Solo se admiten PostgreSQL desde la 12, SQL Server y SQLite. ";
  EXPECT_THAT(OpeningTold("Driver=MySQL;Server=x"), HasSubstr(supported));
  for (const auto* const ours :
       {"Driver=SQLite4;Database=x", "Driver=FreeTDS 9;Server=x", "Driver=psqlodbc9;Server=x",
        "Driver=ODBC Driver 99 for SQL Server;Server=x", "DSN=NoHayTal"})
    EXPECT_THAT(OpeningTold(ours), Not(HasSubstr("Solo se admiten"))) << ours;
}

TEST_F(OdbcConnectionTest, AnAddressIsAnsweredWithAString) {
  for (const auto* const address :
       {"postgresql://ana:secreto@escuela/centro", "postgres://escuela/centro?sslmode=require",
        "postgresql+psycopg2://ana:y/secreto@escuela/centro"}) {
    EXPECT_THAT(OpeningTold(address),
                AllOf(HasSubstr("no es una cadena de conexión. Escriba lo mismo así: Driver="),
                      Not(HasSubstr("secreto"))));
    EXPECT_TRUE(odbc::ConnectionString::Looks(address));
    EXPECT_TRUE(odbc::ConnectionString::Reads(address));
  }
  for (const auto* const file :
       {"C://escuela", "/datos/a://b", "://", "postgresql:", "file:///datos/a"})
    EXPECT_FALSE(odbc::ConnectionString::IsAddress(file)) << file;
}

TEST_F(OdbcConnectionTest, WaitsForWhoWrites) {
  Opened<sqlite::SqliteConnection> other(path, "");
  other.Execute("BEGIN IMMEDIATE");
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.Execute("INSERT INTO T VALUES (1,'suyo')");
    other.Execute("COMMIT");
  });
  con.Execute("INSERT INTO T VALUES (2,'mío')");
  writer.join();
  EXPECT_THAT(Rows("SELECT b FROM T"), ElementsAre("suyo", "mío"));
}

TEST_F(OdbcConnectionTest, WaitsNoLongerThanTheStringSays) {
  Opened<sqlite::SqliteConnection> other(path, "");
  other.Execute("BEGIN IMMEDIATE");
  Opened<OdbcConnection> hasty(text + ";Timeout=50", "");
  EXPECT_THAT(StatementError([&] { hasty.Execute("INSERT INTO T VALUES (2,'')"); }),
              HasSubstr("database is locked"));
}

TEST_F(OdbcConnectionTest, WhatIsWrittenIsDurableUnlessTheStringSaysOtherwise) {
  EXPECT_THAT(Rows("PRAGMA synchronous"), ElementsAre("2"));
  Opened<OdbcConnection> fast(text + ";SyncPragma=OFF", "");
  EXPECT_THAT(RunRows(fast, "PRAGMA synchronous"), ElementsAre("0"));
}

TEST_F(OdbcConnectionTest, ADataSourceIsAsGoodAsADriver) {
  const DataSources sources("[Centro]\nDriver=SQLite3\nDatabase=" + path + "\n");
  Opened<OdbcConnection> named("DSN=Centro", "");
  EXPECT_EQ(named.ReachedEngine(), sqltext::Engine::Sqlite);
  EXPECT_EQ(named.DataSource(), path);
  EXPECT_THAT(RunRows(named, "SELECT 'ñ' + ' 😀'"), ElementsAre("ñ 😀"));
}

TEST_F(OdbcConnectionTest, GivesBackWhatItTakes) {
  const auto open = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
  };
  const auto before = open();
  for (auto i = 0; i < 100; ++i) {
    Opened<OdbcConnection> one(text, "");
    for (auto k = 0; k < 20; ++k) one.Execute("SELECT * FROM T");
  }
  EXPECT_EQ(open(), before);
}

TEST_F(OdbcConnectionTest, AStatementWithANulIsRefusedWhole) {
  con.Execute("INSERT INTO T VALUES (1,'a')");
  EXPECT_THROW(con.Execute(std::string("DELETE FROM T\0 WHERE a=2", 25)), RuntimeError);
  EXPECT_THAT(Rows("SELECT a FROM T"), ElementsAre("1"));
}

TEST_F(OdbcConnectionTest, AStringIsNoLongerThanManagersBearAndSaysItsWaitPlainly) {
  const auto refused = [](const std::string& string) {
    return StatementError([&] { OdbcConnection(string, "").Open(); });
  };
  EXPECT_THAT(refused("Driver=" + std::string(1'100, 'x')), HasSubstr("el valor de Driver tiene"));
  EXPECT_THAT(refused("DSN=" + std::string(251, 'x')), HasSubstr("demasiado larga"));
  EXPECT_THAT(refused(text + ";Clave=" + std::string(901, 'x')), HasSubstr("demasiado larga"));
  EXPECT_THAT(refused(text + ";" + std::string(251, 'x') + "=1"), HasSubstr("palabras clave"));
  EXPECT_THAT(refused(std::string(8'001, 'x')), HasSubstr("demasiado larga"));
  auto many = text;
  for (auto i = 0; i < 50; ++i) many += ";Clave" + std::to_string(i) + "=" + std::string(90, 'x');
  EXPECT_THAT(refused(many), HasSubstr("toda ella"));
  EXPECT_THAT(refused(text + std::string(";a=\0", 4)), HasSubstr("carácter nulo"));
  EXPECT_EQ(refused(text + ";Clave=" + std::string(900, 'x')), "no error");
  for (const std::string wait : {"05", "-1", "5s", "5000000000"})
    EXPECT_EQ(refused(text + ";Timeout=" + wait),
              "El valor de Timeout no vale: " + wait +
                  ". Son milisegundos, en decimal y sin ceros por delante");
  EXPECT_EQ(refused(text + ";Timeout=0"), "no error");
}

}  // namespace
}  // namespace quorvane::test
