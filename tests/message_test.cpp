// Messages the core hands to the front ends: English filling, and the codes of file errors.

#include "base/message.h"

#include <gtest/gtest.h>

#include <system_error>

#include "base/fs_error.h"

namespace installer {
namespace {

// "%%" is an escaped percent sign, so "%%1" comes out as the text "%1" and takes no argument.
constexpr MessageText GREETING{"greeting", "%1 met %2 (%%1 stays)"};
constexpr MessageText OUTER{"outer", "Error at %1: %2"};

// Filling is a single pass: the "%2" brought in by the first argument is not filled with "b".
TEST(Message, FillsItsArgumentsOnceAndNestsMessages) {
  // An argument's own "%2" is text, not a placeholder.
  EXPECT_EQ(Message(GREETING, {Message::text("a%2"), Message::text("b")}).english(), "a%2 met b (%1 stays)");
  // The inner message is filled with its own arguments first; the "%1" it leaves behind is not
  // filled again with "Broker".
  const Message nested(OUTER, {Message::text("Broker"), Message(GREETING, {Message::text("x"), Message::text("y")})});
  EXPECT_EQ(nested.english(), "Error at Broker: x met y (%1 stays)");
  EXPECT_EQ(nested.code(), "outer");
  EXPECT_EQ(Message::text("plain").code(), "");
}

// With one value "%3" has nothing to take and stays, and a percent sign at the end of the text is
// no placeholder.
TEST(Message, PlaceholdersWithoutValuesStayAsWritten) {
  EXPECT_EQ(fill_placeholders("%1 and %3, 100%", {"one"}), "one and %3, 100%");
  EXPECT_EQ(fill_placeholders("%", {}), "%");
}

TEST(FileErrorMessage, ItsCodeTellsTheKindOfFailure) {
  const struct {
    std::errc error;
    const char* code;
  } cases[] = {
      {std::errc::permission_denied, "access_denied"},       {std::errc::operation_not_permitted, "access_denied"},
      {std::errc::no_space_on_device, "disk_full"},          {std::errc::no_such_file_or_directory, "not_found"},
      {std::errc::is_a_directory, "is_a_folder"},            {std::errc::file_too_large, "file_error"},
      {std::errc::read_only_file_system, "read_only"},       {std::errc::filename_too_long, "path_too_long"},
      {std::errc::too_many_symbolic_link_levels, "link_loop"},
  };
  for (const auto& c : cases) {
    const FsError failure("/t/x.ex5", std::make_error_code(c.error));
    EXPECT_EQ(failure.message().code(), c.code);
    EXPECT_EQ(failure.message().english(), describe("/t/x.ex5", std::make_error_code(c.error)));
    EXPECT_STREQ(failure.what(), failure.message().english().c_str());
  }
}

}  // namespace
}  // namespace installer
