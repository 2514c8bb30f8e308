import { createRoot } from "react-dom/client";
import "./index.css";
import { AppRoot } from "./App";

createRoot(document.getElementById("root")!).render(<AppRoot />);
