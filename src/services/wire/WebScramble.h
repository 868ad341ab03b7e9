#pragma once

#include <string>

/// The byte substitutions of the web channel and the event backend. They hide nothing from anyone who cares to look.
namespace WebScramble {

/// What the game does to a request, and what it does to a reply.
void ThroughSendMap(std::string& bytes);
void ThroughRecvMap(std::string& bytes);

}  // namespace WebScramble
