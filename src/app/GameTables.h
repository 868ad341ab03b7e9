#pragma once

/// Names to the tables the games that they host, and to the login the client of the game servers, which lie above
/// them. `AddGameTypes` does it.
void AddGameTables();
