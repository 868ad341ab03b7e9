#pragma once

// Each fills the hooks that lower folders offer with what the higher ones make. Before the first scene.

/// The services that the entry makes, pumps and ends: the sockets, the login, the web channel and the rooms.
void WireRunServices();
/// The tables, the game root and the pop-ups that the scene's root starts and opens.
void WireGameRoot();
/// What the game root drives and hands on from the parts above it: both kinds of match, the services, the rooms, the
/// tutorial and the developer keys.
void WireRootParts();
/// The server's copy of the profile, which the stored values use while the game is online, and what the profile and
/// the league tell the services and pop-ups.
void WireProfile();
/// What the tuning asset builds with the networked ball's rules.
void WireTuning();
/// The games that the tables host, and the client of the game servers that the login opens.
void WireGameTables();
/// What the two matches ask of the folders above them: the tutorial's lessons, the drop to the login, and the
/// developer tools' parts of a networked match.
void WireMatchHooks();
