// Shared pieces of the tension spring file tests.
#pragma once

#include "spring/tension/core/tension_data.h"

namespace zel::testing_files {

// A tension spring with distinct values in every stored field.
inline TensionSpringData SampleSpring() {
  TensionSpringData d;
  d.MatIndex = 3;
  ApplyTensionUnitSystem(d, kUnitEngineering);
  d.LoadKind = 1;
  d.DiaBasis = 2;
  d.RateBasis = kRateInitTension;
  d.WireBasis = kWireGiven;
  d.HookKind = kHookU;
  d.TurnsRounding = 1;
  d.WireFromList = 1;
  d.TxtDia = "12.5";
  d.TxtStress = "1.6";
  d.TxtBaneK = "0.75";
  d.TxtSetLen = "40";
  d.TxtLoad = "8";
  d.TxtLoadLen = "60";
  d.TxtHook = "7";
  d.InnerDia = 10.9;
  d.OuterDia = 14.1;
  d.MeanDia = 12.5;
  d.WireDia = 1.6;
  d.SpringRate = 0.123456789012345;
  d.TotalTurns = 12.25;
  d.SetLen = 40;
  d.UseLen = 60;
  d.SetLoad = -0.5;  // a negative value is written without its blank
  d.UseLoad = 8;
  d.UseStress = 45.5;
  d.AllowStress = 70.125;
  d.FreeLen = 1e-05;
  d.InitTension = 0.75;
  return d;
}

}  // namespace zel::testing_files
