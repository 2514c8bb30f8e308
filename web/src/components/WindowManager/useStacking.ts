import { useCallback, useState } from "react";
import { bringIdToFront, initialZOrder, type WindowId } from "../../lib/windowLayout";

/** The back-to-front order of the windows and the raise operation. */
export function useStacking(profile: string) {
  const [zOrder, setZOrder] = useState<WindowId[]>(() => initialZOrder(profile));

  const bringToFront = useCallback((id: WindowId) => {
    setZOrder((order) => {
      if (!order.includes(id) || order[order.length - 1] === id) return order;
      return bringIdToFront(order, id);
    });
  }, []);

  return { zOrder, setZOrder, bringToFront };
}
