import type { WindowChromeProps } from "../shared/windowChromeProps";
import { EmptyApplication } from "../shared/EmptyApplication";
import type { ColorMode, Language, OperatingSystem } from "../../lib/config";
import type { MetricRecord } from "../../lib/simulation";
export interface MetricsDashboardProps extends WindowChromeProps {
  metrics: readonly MetricRecord[];
  vantorell: boolean;
  language: Language;
  colorMode: ColorMode;
  operatingSystem: OperatingSystem;
}

export function MetricsDashboard(props: MetricsDashboardProps) {
  return <EmptyApplication {...props} />;
}
