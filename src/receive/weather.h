// The packet that describes the weather.
#pragma once

int Receive_weather();
