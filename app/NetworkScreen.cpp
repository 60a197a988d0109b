#include "app/NetworkScreen.h"

void NetworkScreen::open()
{
    // Filled in with the network play itself.
}
