#include "platform/ErrorDialog.h"

#include "platform/MessageBox.h"

void ErrorDialog::display(const std::string& message)
{
    MessageBox::showError(CAPTION, message);
}
