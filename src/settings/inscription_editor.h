// The editor of the auto-inscription rules.
#pragma once

void auto_inscriptions();
