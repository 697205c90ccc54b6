#include "print_standin.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

namespace qm73::standin {
namespace {

class PrintStandinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Port 0 lets the system choose a free port. Binding comes first because the client needs the
    // port it chose.
    ASSERT_TRUE(standin_.bind(0));
    server_ = std::jthread([this] { standin_.serve(); });
    client_ = std::make_unique<httplib::Client>("127.0.0.1", standin_.port());
  }
  // Ends serve(); without it the join in the destructor of server_ would wait for ever.
  void TearDown() override { standin_.stop(); }

  // Declared before server_, so the thread is joined before the object it serves from is
  // destroyed.
  PrintStandin standin_;
  std::jthread server_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(PrintStandinTest, TakesTheFormAndShowsEachPageWithItsLines) {
  // Semicolons separate pages and commas lines: ten lines on the first page, one on the second.
  // Numbering runs on across pages, so that last line is 0011, and its --08 shows as 第二區: 08. The
  // & in the second name checks that the form survives encoding.
  const PrintForm form{"638", "PAGE-ONE;PAGE&TWO",
                       "030715223038--04,010203040506--01,010203040507--01,010203040508--01,010203040509--01,"
                       "010203040510--01,010203040511--01,010203040512--01,010203040513--01,010203040514--01;"
                       "010203040515--08",
                       "11"};
  const auto response = client_->Post(kPrintPath, httplib::Params{{"LOTTO_TYPE", form.lottoType},
                                                                  {"LOTTO_STR", form.lottoStr},
                                                                  {"LOTTO_NUM", form.lottoNum},
                                                                  {"LOTTO_POT", form.lottoPot}});
  ASSERT_TRUE(response);
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(standin_.received(), std::vector<PrintForm>{form});
  const auto& page = response->body;
  EXPECT_NE(page.find("彩瑤星列印威力彩"), std::string::npos);
  EXPECT_NE(page.find("第1頁，共2頁"), std::string::npos);
  EXPECT_NE(page.find("0001: 03, 07, 15, 22, 30, 38 第二區: 04"), std::string::npos);
  EXPECT_NE(page.find("0011: 01, 02, 03, 04, 05, 15 第二區: 08"), std::string::npos);
  // One embedded image is expected for each page.
  std::size_t images = 0;
  for (auto at = page.find("data:image/png;base64,"); at != std::string::npos; at = page.find("data:image/png", at + 1))
    ++images;
  EXPECT_EQ(images, 2u);
}

TEST_F(PrintStandinTest, RefusesAFormWithoutAllFourFields) {
  // Two fields are left out; the answer must name a missing one, and the form must not be
  // recorded.
  const auto response = client_->Post(kPrintPath, httplib::Params{{"LOTTO_TYPE", "649"}, {"LOTTO_STR", "P"}});
  ASSERT_TRUE(response);
  EXPECT_EQ(response->status, 400);
  EXPECT_NE(response->body.find("LOTTO_NUM"), std::string::npos);
  EXPECT_TRUE(standin_.received().empty());
}

TEST(PrintablePage, EscapesEverythingFromTheForm) {
  // Each of the four fields carries markup or quotes.
  const auto page = printablePage({"<b>", "<script>alert(1)</script>", "<img src=x onerror=alert(2)>", "\"1\""});
  EXPECT_EQ(page.find("<script>alert"), std::string::npos);
  EXPECT_EQ(page.find("<img src=x"), std::string::npos);
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  EXPECT_NE(page.find("&lt;img src=x onerror=alert(2)&gt;"), std::string::npos);
}

}  // namespace
}  // namespace qm73::standin
