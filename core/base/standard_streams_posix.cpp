#include "base/standard_streams.h"

#include <iostream>

namespace installer {

struct StandardStreams::Handles {};

StandardStreams::StandardStreams() = default;
StandardStreams::~StandardStreams() = default;

std::ostream& StandardStreams::out() { return std::cout; }
std::ostream& StandardStreams::err() { return std::cerr; }

}  // namespace installer
