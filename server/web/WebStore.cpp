#include "server/web/WebStore.h"
