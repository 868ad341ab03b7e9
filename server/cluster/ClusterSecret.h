#pragma once

#include <filesystem>
#include <string>

#include "server/cluster/ClusterRecords.h"

/// The secret that a game server must know to register with a platform server. It lives in a file of the data folder,
/// readable by its owner only, and never travels: a game server proves it by the HMAC of a fresh challenge.
namespace Server::ClusterSecret {

inline constexpr const char* FileName = "game-servers.key";

/// The platform server's: made at random on its first start.
std::string ReadOrMake(const std::filesystem::path& dataFolder);
/// A game server's, copied from its platform server's data folder. Fails with a clear line when it is missing.
std::string Read(const std::filesystem::path& dataFolder);

ClusterMessages::Digest NewChallenge();
ClusterMessages::Digest Prove(const std::string& secret, const ClusterMessages::Digest& challenge);
bool IsProof(const std::string& secret, const ClusterMessages::Digest& challenge, const ClusterMessages::Digest& proof);

}  // namespace Server::ClusterSecret
