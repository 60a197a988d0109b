/*
 * Hands the error message to a message box under the game's error caption.
 */
#include "platform/ErrorDialog.h"

#include "platform/MessageBox.h"

bool ErrorDialog::display(const std::string& message)
{
    return MessageBox::showError(CAPTION, message);
}
