#include "account/PlayerAccount.h"
